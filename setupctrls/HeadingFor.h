#pragma once

#include <QPointF>
#include <QRectF>

// Whether a pointer that set out from `origin` can still be on its way to `target`: it lies in
// the target or in the triangle between the origin and one of the target's edges, which
// together make the region a straight or gently curved path from the origin crosses.
bool HeadingFor(QPointF origin, const QRectF& target, QPointF pointer);
