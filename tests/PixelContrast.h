#pragma once

#include "platform/Contrast.h"

#include <QHash>
#include <QImage>
#include <QRect>
#include <algorithm>

// A text's colour and background as a person sees them on the pixels of an area that holds
// the text: the background is the area's most common colour, the text the pixel that stands
// out most from it.
struct SeenText {
    QColor text;
    QColor background;
    double Contrast() const { return ContrastRatio(text, background); }
};

inline SeenText TextSeen(const QImage& image, const QRect& area)
{
    const QRect inside = area & image.rect();
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) & 0xFFFFFF];
    if (counts.isEmpty())
        return {};
    const QColor background(std::max_element(counts.keyValueBegin(), counts.keyValueEnd(),
                                             [](const auto& a, const auto& b) { return a.second < b.second; })->first);
    SeenText seen{background, background};
    for (auto it = counts.keyBegin(); it != counts.keyEnd(); ++it)
        if (ContrastRatio(QColor(*it), background) > seen.Contrast())
            seen.text = QColor(*it);
    return seen;
}

// An area without text gives 1.
inline double TextContrast(const QImage& image, const QRect& area)
{
    return TextSeen(image, area).Contrast();
}
