#pragma once

#include "platform/TPicture.h"

#include <QImage>
#include <QString>

// The same picture drawn at twice its size, for screens with more than one device pixel to a
// logical pixel: a file NAME.jpg may have it beside itself as NAME@2x.jpg. It is read the
// first time it is asked for, so ordinary screens never pay for decoding it.
class DoubleSizePicture {
public:
    // picture has just been read from fileName.
    void Follow(const QString& fileName, const TPicture& picture);
    // The double-size picture where it exists for this very picture and is exactly twice its
    // size; the picture's own graphic otherwise.
    const QImage& Of(const TPicture& picture);
    // Lets the double-size bitmap go, four times the picture's own; Of reads it again.
    void ReleaseBitmap();

private:
    QString fileName_;
    quint64 followed_ = 0;
    bool read_ = false;
    QImage doubled_;
};
