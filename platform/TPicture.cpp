#include "platform/TPicture.h"

#include "platform/JpegDecoder.h"

#include <QFile>
#include <QResource>
#include <stdexcept>
#include <utility>

namespace {

// Each graphic a picture takes on gets a key of its own; copies share it.
quint64 NewGraphicKey()
{
    static quint64 last = 0;
    return ++last;
}

} // namespace

TPicture::TPicture(const TPicture& other)
    : graphic_(other.graphic_)
    , jpeg_(other.jpeg_)
    , size_(other.size_)
    , key_(other.key_)
    , transparent_(other.transparent_)
{
}

// Kept to decode again later: a copy, so that bytes that stay the caller's
// (QByteArray::fromRawData) may go once this returns.
bool TPicture::LoadFromJpegData(const QByteArray& data, QString* error)
{
    return Load(QByteArray(data.constData(), data.size()), error);
}

bool TPicture::Load(const QByteArray& data, QString* error)
{
    QImage decoded = DecodeJpeg(data, error);
    const bool loaded = !decoded.isNull();
    if (loaded || HasGraphic()) {
        size_ = decoded.size();
        graphic_ = std::move(decoded);
        jpeg_ = loaded ? data : QByteArray();
        key_ = loaded ? NewGraphicKey() : 0;
        Changed();
    }
    return loaded;
}

// A picture built into the program is read where it lies, for as long as the program runs.
void TPicture::LoadFromFile(const QString& fileName)
{
    QString error;
    const QResource builtIn(fileName);
    if (builtIn.isValid() && builtIn.compressionAlgorithm() == QResource::NoCompression) {
        if (Load(QByteArray::fromRawData(reinterpret_cast<const char*>(builtIn.data()), builtIn.size()), &error))
            return;
    } else if (QFile file(fileName); file.open(QIODevice::ReadOnly)) {
        if (Load(file.readAll(), &error))
            return;
    } else {
        Clear();
        error = file.errorString();
    }
    throw std::runtime_error(("Cannot read the picture " + fileName + ": " + error).toStdString());
}

void TPicture::Assign(const TPicture& other)
{
    if (key_ == other.key_ && transparent_ == other.transparent_)
        return;
    graphic_ = other.graphic_;
    jpeg_ = other.jpeg_;
    size_ = other.size_;
    key_ = other.key_;
    transparent_ = other.transparent_;
    Changed();
}

void TPicture::Clear()
{
    if (!HasGraphic())
        return;
    graphic_ = QImage();
    jpeg_.clear();
    size_ = QSize();
    key_ = 0;
    Changed();
}

bool TPicture::HasGraphic() const
{
    return key_ != 0;
}

int TPicture::Width() const
{
    return size_.width();
}

int TPicture::Height() const
{
    return size_.height();
}

// Data that decoded once decodes again to the very same pixels.
const QImage& TPicture::Graphic() const
{
    if (graphic_.isNull() && !jpeg_.isEmpty())
        graphic_ = DecodeJpeg(jpeg_);
    return graphic_;
}

void TPicture::ReleaseBitmap() const
{
    if (!jpeg_.isEmpty())
        graphic_ = QImage();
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
