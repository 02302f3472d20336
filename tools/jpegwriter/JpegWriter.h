#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

#include <cstdio>
#include <jpeglib.h>

// How EncodeJpeg compresses. The program itself only ever decodes; this serves the tool that
// draws the card's photograph and the tests that need JPEG data of known pixels.
struct JpegSettings {
    int quality = 95;
    bool grayscale = false;
    bool progressive = false;
    // No chroma subsampling: the colour at full resolution.
    bool fullColour = false;
    // A scan script of its own, used when not empty.
    std::vector<jpeg_scan_info> scans;
    // The JFIF header's resolution; 0 leaves libjpeg's aspect-ratio-only default.
    int dotsPerInch = 0;
};

// Encodes with libjpeg itself, so the result does not depend on which Qt image plugins exist.
// libjpeg's own error handler prints and exits: the input is always a well-formed image, so
// an encoder failure has nothing to recover from.
QByteArray EncodeJpeg(const QImage& image, const JpegSettings& settings);
