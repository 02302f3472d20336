#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>

// White legend ink printed over the mask.
namespace silk {

// Text centred on centre, turned by degrees clockwise.
void Text(QPainter& p, QPointF centre, const QString& text, double size, bool bold = true, double degrees = 0);
void Outline(QPainter& p, const QRectF& box);

} // namespace silk
