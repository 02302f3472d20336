#pragma once

#include "Contrast.h"

#include <QHash>
#include <QImage>
#include <QRect>
#include <algorithm>

// The contrast of a text against its background as a person sees it on the pixels of an area
// that holds the text: the background is the area's most common colour, the text the pixel
// that stands out most from it. An area without text gives 1.
inline double TextContrast(const QImage& image, const QRect& area)
{
    const QRect inside = area & image.rect();
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) & 0xFFFFFF];
    if (counts.isEmpty())
        return 1;
    const QRgb background = std::max_element(counts.keyValueBegin(), counts.keyValueEnd(),
                                             [](const auto& a, const auto& b) { return a.second < b.second; })->first;
    double best = 1;
    for (auto it = counts.keyBegin(); it != counts.keyEnd(); ++it)
        best = std::max(best, ContrastRatio(QColor(*it), QColor(background)));
    return best;
}
