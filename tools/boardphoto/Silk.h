#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>

// White legend ink printed over the mask.
namespace silk {

// Text centred on centre, turned by degrees clockwise.
void Text(QPainter& p, QPointF centre, const QString& text, double size, bool bold = true, double degrees = 0);
void Outline(QPainter& p, const QRectF& box);
// The legends of the PC/104 bus connectors, which stand where the standard puts them on every
// card: P2 along the top edge, its pin 1 at p2FirstPinX, and J1 down the right edge.
void BusConnectors(QPainter& p, double p2FirstPinX);

} // namespace silk
