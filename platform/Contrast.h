#pragma once

#include <QColor>

// Contrast as WCAG 2.x judges it: relative luminance from sRGB, the ratio
// (L1 + 0.05) / (L2 + 0.05) of the lighter to the darker, from 1 (none) to 21.
double RelativeLuminance(const QColor& color);
double ContrastRatio(const QColor& one, const QColor& other);

// What text needs against its background to be read: 4.5 to 1.
constexpr double kReadableContrast = 4.5;

// The text colour itself when it reads on the background, otherwise the same hue taken
// towards black or white, whichever the background sets off better, just far enough to read.
QColor ReadableOn(const QColor& text, const QColor& background);
