#pragma once

#include <QByteArray>
#include <QImage>

// Encodes image as a progressive JFIF JPEG with three colour components.
QByteArray EncodeProgressiveJpeg(const QImage& image, int quality);
