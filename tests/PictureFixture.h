#pragma once

#include "platform/TPicture.h"
#include "tests/JpegEncoder.h"

#include <QImage>
#include <cstdlib>
#include <stdexcept>

// A picture decoded from a JPEG of the given image; the pixels come back as the decoder
// made them, so compare against the picture, not the source image.
inline TPicture JpegPicture(const QImage& image)
{
    TPicture picture;
    if (!picture.LoadFromJpegData(EncodeJpeg(image, Encoding::Baseline)))
        throw std::runtime_error("fixture JPEG did not decode");
    return picture;
}

inline TPicture FlatPicture(int width, int height, QColor color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return JpegPicture(image);
}

// Ten by ten blocks of flat colours: block (i, j) is colour BlockColour(i, j).
inline QRgb BlockColour(int i, int j)
{
    return qRgb(20 + 23 * i, 20 + 23 * j, (i + j) % 2 ? 200 : 40);
}

inline TPicture BlockPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            image.setPixel(x, y, BlockColour(x * 10 / width, y * 10 / height));
    return JpegPicture(image);
}

// Equal within what JPEG coding leaves of a flat area.
inline bool Near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 4 && std::abs(qGreen(a) - qGreen(b)) <= 4 && std::abs(qBlue(a) - qBlue(b)) <= 4;
}

// Vertical stripes of changing colour, so a scaled or shifted copy shows.
inline TPicture StripedPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 3) % 256, (x / 16 % 2) * 200));
    return JpegPicture(image);
}
