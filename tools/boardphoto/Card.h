#pragma once

#include "Layers.h"

// The card itself, which the photograph's drawing code calls on: which parts it carries, how
// they are wired and where it is drilled. Each card's folder defines these (see its photo/).
namespace card {

void DrawCopper(QPainter& board);
void DrawMountingHoles(QPainter& board);
void DrawSilk(QPainter& board);
void DrawParts(Layers layers);

} // namespace card
