#include "fuzz/FuzzCheck.h"
#include "platform/JpegDecoder.h"
#include "platform/TPicture.h"

#include <cstddef>
#include <cstdint>

// Any bytes as the JPEG data of a picture: a load gives either a picture within the pixel
// limit and no reason, or no picture and a one-line reason.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TPicture picture;
    QString error;
    const bool loaded = picture.LoadFromJpegData(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)), &error);
    FUZZ_REQUIRE(loaded == picture.HasGraphic());
    FUZZ_REQUIRE(loaded == error.isEmpty());
    FUZZ_REQUIRE(!error.contains(u'\n'));
    if (loaded) {
        FUZZ_REQUIRE(picture.Graphic().format() == QImage::Format_RGB32);
        FUZZ_REQUIRE(quint64(picture.Width()) * quint64(picture.Height()) <= kMaxJpegPixels);
    }
    return 0;
}
