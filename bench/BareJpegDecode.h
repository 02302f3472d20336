#pragma once

#include <QByteArray>
#include <QImage>

// libjpeg-turbo as its manual shows it, straight into 32-bit pixels: the least any decode of
// these bytes can cost. No limits and no error handling of its own: for trusted bytes only.
QImage BareJpegDecode(const QByteArray& data);
