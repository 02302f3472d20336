#pragma once

#include "platform/TColor.h"
#include "setupctrls/THighlightType.h"

#include <QImage>

// Blends an elliptical ring of Color, inscribed in the pixels (0, 0)..(MaxX, MaxY), into a
// 32-bit bitmap: a faint tint inside, a ring of full weight at 0.875 of the radius, nothing
// outside the ellipse. Opacity is the ring's peak weight. The bright form doubles the weight
// and turns the middle of the ring white. A bitmap narrower or lower than two pixels stays
// as it is: it has no inside to blend.
void BlendHighlight(QImage& bitmap, int maxX, int maxY, float opacity, TColor color, bool bright);

// The looks of a highlight over the pixels under it: the idle one, which the first frame
// shows, and the lit and bright ones, in one pass, which only a pointer or an active popup
// brings. Each pixel's ring weight is found once a pass and blended with each look's opacity.
// The results equal BlendHighlight over a copy of under with MaxX = width - 1 and
// MaxY = height - 1, look by look, bit for bit, and have the device pixel ratio of under.
void BlendIdleLook(const QImage& under, const THighlightStyle& style, QImage& idle);
void BlendActiveLooks(const QImage& under, const THighlightStyle& style, QImage& lit, QImage& bright);
