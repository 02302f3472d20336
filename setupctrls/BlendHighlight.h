#pragma once

#include "TColor.h"

#include <QImage>

// Blends an elliptical ring of Color, inscribed in the pixels (0, 0)..(MaxX, MaxY), into a
// 32-bit bitmap: a faint tint inside, a ring of full weight at 0.875 of the radius, nothing
// outside the ellipse. Opacity is the ring's peak weight. The bright form doubles the weight
// and turns the middle of the ring white. A bitmap narrower or lower than two pixels stays
// as it is: it has no inside to blend.
void BlendHighlight(QImage& bitmap, int maxX, int maxY, float opacity, TColor color, bool bright);
