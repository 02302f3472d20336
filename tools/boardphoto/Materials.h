#pragma once

#include <QBrush>
#include <QColor>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QRectF>

// How the card's materials look under a soft light from the upper left.
namespace material {

inline const QColor kMask(22, 96, 54);
inline const QColor kTrace(44, 138, 76);
inline const QColor kSilk(232, 234, 226);
inline const QColor kHoleDepth(24, 25, 27);
inline const QColor kBoardEdge(170, 168, 120);

// A rounded metal bar lying along one axis of r (Qt::Horizontal: the bar runs left to right).
inline QBrush Cylinder(const QRectF& r, Qt::Orientation along, const QColor& dark, const QColor& light)
{
    QLinearGradient g = along == Qt::Horizontal ? QLinearGradient(r.left(), r.top(), r.left(), r.bottom())
                                                : QLinearGradient(r.left(), r.top(), r.right(), r.top());
    g.setColorAt(0.0, dark.darker(120));
    g.setColorAt(0.3, light);
    g.setColorAt(0.55, light.darker(115));
    g.setColorAt(1.0, dark);
    return g;
}

inline QBrush Gold(const QRectF& r, Qt::Orientation along)
{
    return Cylinder(r, along, QColor(128, 88, 24), QColor(255, 226, 128));
}

inline QBrush Tin(const QRectF& r, Qt::Orientation along)
{
    return Cylinder(r, along, QColor(120, 122, 122), QColor(236, 238, 236));
}

// A solder fillet or tinned pad: a low dome lit from the upper left.
inline QBrush SolderDome(const QPointF& centre, qreal radius)
{
    QRadialGradient g(centre, radius, centre - QPointF(radius * 0.35, radius * 0.35));
    g.setColorAt(0.0, QColor(246, 246, 242));
    g.setColorAt(0.45, QColor(190, 192, 190));
    g.setColorAt(1.0, QColor(120, 122, 122));
    return g;
}

// Black moulded plastic: matte, a little lighter where it faces the light.
inline QBrush Plastic(const QRectF& r)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, QColor(54, 54, 58));
    g.setColorAt(0.5, QColor(30, 30, 33));
    g.setColorAt(1.0, QColor(17, 17, 19));
    return g;
}

} // namespace material
