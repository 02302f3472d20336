#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Decodes a JPEG datastream into a Format_RGB32 image. On failure returns a null image and,
// when error is given, a one-line reason. A stream that libjpeg only warns about (truncated
// or damaged data) counts as a failure.
QImage DecodeJpeg(const QByteArray& data, QString* error = nullptr);
