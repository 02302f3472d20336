#pragma once

#include <QPainter>

// Parts are drawn in two layers: what lies flat on the board (pads, solder) and what stands
// on it and so casts a shadow (bodies, pins).
struct Layers {
    QPainter& board;
    QPainter& parts;
};
