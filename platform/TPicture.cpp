#include "TPicture.h"

#include "JpegDecoder.h"

#include <QFile>
#include <QResource>
#include <QThreadPool>

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

// Each graphic a picture takes on gets a key of its own; copies share it.
quint64 NewGraphicKey()
{
    static quint64 last = 0;
    return ++last;
}

// A file's JPEG data and what it decoded to; a null image and the reason when either failed.
struct DecodedFile {
    QByteArray data;
    QImage image;
    QString error;
};

// A picture built into the program is read where it lies, for as long as the program runs.
DecodedFile ReadAndDecode(const QString& fileName)
{
    DecodedFile file;
    const QResource builtIn(fileName);
    if (builtIn.isValid() && builtIn.compressionAlgorithm() == QResource::NoCompression) {
        file.data = QByteArray::fromRawData(reinterpret_cast<const char*>(builtIn.data()), builtIn.size());
    } else if (QFile onDisk(fileName); onDisk.open(QIODevice::ReadOnly)) {
        file.data = onDisk.readAll();
    } else {
        file.error = onDisk.errorString();
        return file;
    }
    file.image = DecodeJpeg(file.data, &file.error);
    return file;
}

// The files being decoded on other threads, until a picture takes them. Only the thread
// that loads pictures asks for them and takes them.
std::map<QString, std::future<DecodedFile>>& DecodingAhead()
{
    static std::map<QString, std::future<DecodedFile>> files;
    return files;
}

std::optional<DecodedFile> TakeDecodedAhead(const QString& fileName)
{
    auto taken = DecodingAhead().extract(fileName);
    if (taken.empty())
        return std::nullopt;
    return taken.mapped().get();
}

} // namespace

// On Qt's own pool, whose threads the application waits for as it ends.
void TPicture::DecodeAhead(const QString& fileName)
{
    if (DecodingAhead().contains(fileName))
        return;
    auto decoded = std::make_shared<std::promise<DecodedFile>>();
    DecodingAhead().emplace(fileName, decoded->get_future());
    QThreadPool::globalInstance()->start([decoded, fileName] { decoded->set_value(ReadAndDecode(fileName)); });
}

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
    return Take(data, DecodeJpeg(data, error));
}

bool TPicture::Take(const QByteArray& data, QImage decoded)
{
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

void TPicture::LoadFromFile(const QString& fileName)
{
    std::optional<DecodedFile> file = TakeDecodedAhead(fileName);
    if (!file)
        file = ReadAndDecode(fileName);
    if (!Take(file->data, std::move(file->image)))
        throw std::runtime_error(("Cannot read the picture " + fileName + ": " + file->error).toStdString());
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
