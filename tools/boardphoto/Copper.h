#pragma once

#include <QList>
#include <QPainter>
#include <QPointF>

// Copper: traces and vias under the solder mask, tinned pads left bare by it.
namespace copper {

// A route from a to b the way a layout tool draws it: one straight run and one 45-degree run.
// The straight run is vertical (verticalFirst) or horizontal and comes first; a route that
// mostly goes along the other axis starts with the diagonal instead.
QList<QPointF> Route(QPointF a, QPointF b, bool verticalFirst = true);

void DrawTrace(QPainter& p, const QList<QPointF>& points, double width = 2.4);
void DrawVia(QPainter& p, QPointF centre);
// A tinned pad for a through-hole lead; pin 1 of a connector gets a square one.
void DrawPad(QPainter& p, QPointF centre, double radius, bool square = false);

} // namespace copper
