#pragma once

#include "tools/jpegwriter/JpegWriter.h"

#include <vector>

// A legal progression of 1 + 63 * 11 scans: each AC coefficient of the single component is
// sent alone, then refined bit by bit.
inline std::vector<jpeg_scan_info> ManyScans()
{
    constexpr int kTopBit = 10;
    std::vector<jpeg_scan_info> scans;
    scans.push_back({1, {0}, 0, 0, 0, 0});
    for (int k = 1; k <= 63; ++k) {
        scans.push_back({1, {0}, k, k, 0, kTopBit});
        for (int bit = kTopBit; bit > 0; --bit)
            scans.push_back({1, {0}, k, k, bit, bit - 1});
    }
    return scans;
}

// FullColour is progressive with the colour at full resolution (no subsampling): the most
// coefficients a picture of its size can make libjpeg keep.
enum class Encoding { Baseline, Progressive, Grayscale, ManyScans, FullColour };

inline QByteArray EncodeJpeg(const QImage& image, Encoding encoding)
{
    JpegSettings settings;
    settings.grayscale = encoding == Encoding::Grayscale || encoding == Encoding::ManyScans;
    settings.progressive = encoding == Encoding::Progressive || encoding == Encoding::FullColour;
    settings.fullColour = encoding == Encoding::FullColour;
    if (encoding == Encoding::ManyScans)
        settings.scans = ManyScans();
    return EncodeJpeg(image, settings);
}
