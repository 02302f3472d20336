#include "setupctrls/Headway.h"

#include <algorithm>
#include <cmath>

Headway::Headway(const QRectF& target, QPointF from, std::chrono::milliseconds at)
    : target_(target)
    , nearest_(DistanceTo(target, from))
    , madeAt_(at)
{
}

std::chrono::milliseconds Headway::Without(QPointF pointer, std::chrono::milliseconds at)
{
    const qreal distance = DistanceTo(target_, pointer);
    if (distance <= nearest_ - kLeast) {
        nearest_ = distance;
        madeAt_ = at;
    }
    return at - madeAt_;
}

qreal DistanceTo(const QRectF& target, QPointF point)
{
    const qreal dx = std::max({target.left() - point.x(), 0.0, point.x() - target.right()});
    const qreal dy = std::max({target.top() - point.y(), 0.0, point.y() - target.bottom()});
    return std::hypot(dx, dy);
}
