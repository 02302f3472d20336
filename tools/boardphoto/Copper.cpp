#include "tools/boardphoto/Copper.h"

#include "tools/boardphoto/Materials.h"

#include <QPolygonF>

#include <cmath>

namespace copper {

QList<QPointF> Route(QPointF a, QPointF b, bool verticalFirst)
{
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double sx = std::copysign(1.0, dx);
    const double sy = std::copysign(1.0, dy);
    QPointF bend;
    if (verticalFirst)
        bend = std::abs(dy) > std::abs(dx) ? QPointF(a.x(), b.y() - sy * std::abs(dx))
                                           : QPointF(a.x() + sx * std::abs(dy), b.y());
    else
        bend = std::abs(dx) > std::abs(dy) ? QPointF(b.x() - sx * std::abs(dy), a.y())
                                           : QPointF(b.x(), a.y() + sy * std::abs(dx));
    return {a, bend, b};
}

void DrawTrace(QPainter& p, const QList<QPointF>& points, double width)
{
    // Copper raises the mask a little: a lighter band with a darker shoulder below right.
    const QPolygonF line(points);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(material::kMask.darker(118), width + 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(line.translated(0.35, 0.45));
    p.setPen(QPen(material::kTrace, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(line);
}

void DrawPad(QPainter& p, QPointF centre, double radius, bool square)
{
    p.setPen(Qt::NoPen);
    p.setBrush(material::SolderDome(centre, radius));
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    if (square)
        p.drawRect(box);
    else
        p.drawEllipse(box);
}

void DrawVia(QPainter& p, QPointF centre)
{
    // Tented: the mask covers the plated ring and dips into the drilled hole.
    p.setPen(Qt::NoPen);
    QRadialGradient ring(centre, 3.2, centre - QPointF(1, 1));
    ring.setColorAt(0, material::kTrace.lighter(135));
    ring.setColorAt(1, material::kTrace);
    p.setBrush(ring);
    p.drawEllipse(centre, 3.2, 3.2);
    p.setBrush(material::kMask.darker(190));
    p.drawEllipse(centre, 1.2, 1.2);
}

} // namespace copper
