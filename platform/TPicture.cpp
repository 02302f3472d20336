#include "TPicture.h"

#include "JpegDecoder.h"

#include <QFile>
#include <stdexcept>
#include <utility>

namespace {

// Two pictures hold the same graphic exactly when they share its pixel data; a null image's
// key is 0.
bool SameGraphic(const QImage& a, const QImage& b)
{
    return a.cacheKey() == b.cacheKey();
}

} // namespace

TPicture::TPicture(const TPicture& other)
    : graphic_(other.graphic_)
    , transparent_(other.transparent_)
{
}

bool TPicture::LoadFromJpegData(const QByteArray& data, QString* error)
{
    QImage decoded = DecodeJpeg(data, error);
    const bool loaded = !decoded.isNull();
    if (loaded || HasGraphic()) {
        graphic_ = std::move(decoded);
        Changed();
    }
    return loaded;
}

void TPicture::LoadFromFile(const QString& fileName)
{
    QFile file(fileName);
    QString error;
    if (file.open(QIODevice::ReadOnly)) {
        if (LoadFromJpegData(file.readAll(), &error))
            return;
    } else {
        Clear();
        error = file.errorString();
    }
    throw std::runtime_error(("Cannot read the picture " + fileName + ": " + error).toStdString());
}

void TPicture::Assign(const TPicture& other)
{
    if (SameGraphic(graphic_, other.graphic_) && transparent_ == other.transparent_)
        return;
    graphic_ = other.graphic_;
    transparent_ = other.transparent_;
    Changed();
}

void TPicture::Clear()
{
    if (!HasGraphic())
        return;
    graphic_ = QImage();
    Changed();
}

bool TPicture::HasGraphic() const
{
    return !graphic_.isNull();
}

int TPicture::Width() const
{
    return graphic_.width();
}

int TPicture::Height() const
{
    return graphic_.height();
}

const QImage& TPicture::Graphic() const
{
    return graphic_;
}

bool TPicture::Transparent() const
{
    return transparent_;
}

void TPicture::SetTransparent(bool transparent)
{
    if (transparent == transparent_)
        return;
    transparent_ = transparent;
    Changed();
}

void TPicture::Changed()
{
    if (OnChange)
        OnChange();
}
