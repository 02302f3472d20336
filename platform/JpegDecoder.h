#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The card's photograph has 0.4 million pixels; four million leave room for a sharper
// photograph of a larger card. A header may declare up to 65500 by 65500 pixels in a few
// hundred bytes: a picture declaring more than this is refused before anything is reserved.
inline constexpr quint64 kMaxJpegPixels = 4 * 1024 * 1024;

// Decodes a JPEG datastream into a Format_RGB32 image. On failure returns a null image and,
// when error is given, a one-line reason. A stream that libjpeg only warns about (truncated
// or damaged data) counts as a failure.
QImage DecodeJpeg(const QByteArray& data, QString* error = nullptr);
