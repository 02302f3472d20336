#pragma once

#include "TColor.h"
#include "THighlightType.h"

#include <QImage>

// Blends an elliptical ring of Color, inscribed in the pixels (0, 0)..(MaxX, MaxY), into a
// 32-bit bitmap: a faint tint inside, a ring of full weight at 0.875 of the radius, nothing
// outside the ellipse. Opacity is the ring's peak weight. The bright form doubles the weight
// and turns the middle of the ring white. A bitmap narrower or lower than two pixels stays
// as it is: it has no inside to blend.
void BlendHighlight(QImage& bitmap, int maxX, int maxY, float opacity, TColor color, bool bright);

// The three looks of a highlight over the pixels under it, in one pass: each pixel's ring
// weight is found once and blended with the idle, lit and bright opacity of the style.
// The results equal BlendHighlight over a copy of under with MaxX = width - 1 and
// MaxY = height - 1, look by look, bit for bit, and have the device pixel ratio of under.
void BlendHighlightLooks(const QImage& under, const THighlightStyle& style, QImage& idle, QImage& lit, QImage& bright);
