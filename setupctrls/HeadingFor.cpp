#include "setupctrls/HeadingFor.h"

#include <array>

namespace {

// Twice the signed area of the triangle a, b, c: positive when c lies left of a -> b.
qreal Cross(QPointF a, QPointF b, QPointF c)
{
    return (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x());
}

// Points on an edge count as inside, so a pointer running along the target's edge stays on course.
// A triangle with no area is a line through the origin, which holds no way to the target: the
// pointer going the other way along it would count as inside.
bool InTriangle(QPointF a, QPointF b, QPointF c, QPointF p)
{
    if (Cross(a, b, c) == 0)
        return false;
    const qreal ab = Cross(a, b, p);
    const qreal bc = Cross(b, c, p);
    const qreal ca = Cross(c, a, p);
    return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

} // namespace

bool HeadingFor(QPointF origin, const QRectF& target, QPointF pointer)
{
    if (target.contains(pointer))
        return true;
    const std::array corners{target.topLeft(), target.topRight(), target.bottomRight(), target.bottomLeft()};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        if (InTriangle(origin, corners[i], corners[(i + 1) % corners.size()], pointer))
            return true;
    }
    return false;
}
