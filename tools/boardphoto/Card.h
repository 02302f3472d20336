#pragma once

#include "Layers.h"

// The Kestrane QX-7700 itself: which parts it carries and how they are wired.
namespace card {

void DrawCopper(QPainter& board);
void DrawSilk(QPainter& board);
void DrawParts(Layers layers);

} // namespace card
