#pragma once

#include <QPainter>
#include <QPainterPath>

// The bare card: its outline, its solder-masked face and its mounting holes.
namespace board {

inline constexpr QRectF kOutline(14, 30, 572, 586);

QPainterPath Outline();
void DrawSubstrate(QPainter& p);
void DrawMountingHole(QPainter& p, QPointF centre);

} // namespace board
