#pragma once

#include <QImage>

// The soft shadow that the opaque parts of caster throw: black, blurred by about radius
// pixels, at the given opacity. Same size as caster; place it with an offset.
QImage SoftShadow(const QImage& caster, int radius, double opacity);
