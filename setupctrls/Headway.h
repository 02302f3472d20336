#pragma once

#include <QPointF>
#include <QRectF>

#include <chrono>

// Whether a pointer on its way to a popup still comes nearer it: a person heading for the
// popup closes the distance to its nearest edge, one who dawdles or jiggles in the way does
// not. Headway counts only against the nearest the pointer has come, so moving back and forth
// makes none however long it goes on, and a follow ends however slowly the pointer moves.
class Headway {
public:
    // Nearer by less than this since its last headway, the pointer has made none.
    static constexpr qreal kLeast = 2;

    Headway() = default;
    Headway(const QRectF& target, QPointF from, std::chrono::milliseconds at);

    // Time without headway up to this look at the pointer, this look's own headway counted.
    std::chrono::milliseconds Without(QPointF pointer, std::chrono::milliseconds at);

private:
    QRectF target_;
    qreal nearest_ = 0;
    std::chrono::milliseconds madeAt_{};
};

// How far the point lies from the rectangle: nought inside it or on its edge.
qreal DistanceTo(const QRectF& target, QPointF point);
