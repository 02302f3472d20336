#pragma once

#include "TPicture.h"

#include <QBuffer>
#include <QImage>
#include <stdexcept>

// A picture decoded from a JPEG of the given image; the pixels come back as the decoder
// made them, so compare against the picture, not the source image.
inline TPicture JpegPicture(const QImage& image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPG", 100))
        throw std::runtime_error("no JPEG writer");
    TPicture picture;
    if (!picture.LoadFromJpegData(data))
        throw std::runtime_error("fixture JPEG did not decode");
    return picture;
}

inline TPicture FlatPicture(int width, int height, QColor color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return JpegPicture(image);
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
