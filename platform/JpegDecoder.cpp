#include "platform/JpegDecoder.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

// libjpeg's own memory, mostly the coefficients a progressive picture keeps until its last
// scan: 2 bytes a pixel for each of at most three components, 24 MiB at the pixel limit,
// plus rounding to whole blocks and a few rows of buffers. Beyond this libjpeg gives up
// rather than asking for more.
constexpr long kMaxWorkingMemory = 40L * 1024 * 1024;

// A progressive stream may legally hold any number of scans, each of which costs a pass over
// the whole coefficient buffer; real files have about ten.
constexpr int kMaxScans = 500;

// Byte order of QImage::Format_RGB32 (0xffRRGGBB as a native 32-bit word) in memory.
constexpr J_COLOR_SPACE kRgb32Space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;

// Plain C data only: it lives across setjmp/longjmp.
struct Decoder {
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    jpeg_progress_mgr progress;
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

Decoder& DecoderOf(j_common_ptr info)
{
    return *static_cast<Decoder*>(info->client_data);
}

// libjpeg's own handler calls exit(); this one returns to the setjmp instead.
[[noreturn]] void Fail(j_common_ptr info)
{
    Decoder& decoder = DecoderOf(info);
    info->err->format_message(info, decoder.message);
    std::longjmp(decoder.escape, 1);
}

// Warnings are what libjpeg reports for truncated or corrupt data, which it then decodes as
// grey or garbled pixels: such a picture must not pass as sound, so the first warning ends
// the decode. Trace messages (level >= 0) are ignored.
void EmitMessage(j_common_ptr info, int level)
{
    if (level < 0)
        Fail(info);
}

// Nothing of libjpeg's reaches stderr: the reason goes back to the caller instead.
void Silent(j_common_ptr)
{
}

void LimitScans(j_common_ptr info)
{
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > kMaxScans) {
        Decoder& decoder = DecoderOf(info);
        std::snprintf(decoder.message, sizeof decoder.message, "More than %d progressive scans", kMaxScans);
        std::longjmp(decoder.escape, 1);
    }
}

// The setjmp calls live in these two small functions so that only libjpeg's C frames lie
// between a setjmp and its longjmp.
bool ReadHeader(Decoder& decoder, const unsigned char* data, unsigned long size)
{
    if (setjmp(decoder.escape))
        return false;
    jpeg_create_decompress(&decoder.info);
    decoder.info.mem->max_memory_to_use = kMaxWorkingMemory;
    decoder.info.progress = &decoder.progress;
    jpeg_mem_src(&decoder.info, data, size);
    jpeg_read_header(&decoder.info, TRUE);
    decoder.info.out_color_space = kRgb32Space;
    jpeg_calc_output_dimensions(&decoder.info);
    return true;
}

bool ReadPixels(Decoder& decoder, unsigned char* bits, qsizetype bytesPerLine)
{
    if (setjmp(decoder.escape))
        return false;
    jpeg_start_decompress(&decoder.info);
    while (decoder.info.output_scanline < decoder.info.output_height) {
        JSAMPROW row = bits + decoder.info.output_scanline * bytesPerLine;
        jpeg_read_scanlines(&decoder.info, &row, 1);
    }
    jpeg_finish_decompress(&decoder.info);
    return true;
}

QImage Decode(Decoder& decoder, const QByteArray& data, QString& reason)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    if (!ReadHeader(decoder, bytes, static_cast<unsigned long>(data.size()))) {
        reason = QString::fromLocal8Bit(decoder.message);
        return {};
    }
    const JDIMENSION width = decoder.info.output_width;
    const JDIMENSION height = decoder.info.output_height;
    if (width == 0 || height == 0 || quint64(width) * height > kMaxJpegPixels) {
        reason = QStringLiteral("Image size %1 x %2 is outside 1..%3 pixels").arg(width).arg(height).arg(kMaxJpegPixels);
        return {};
    }
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    if (image.isNull()) {
        reason = QStringLiteral("Not enough memory for a %1 x %2 image").arg(width).arg(height);
        return {};
    }
    if (!ReadPixels(decoder, image.bits(), image.bytesPerLine())) {
        reason = QString::fromLocal8Bit(decoder.message);
        return {};
    }
    return image;
}

} // namespace

QImage DecodeJpeg(const QByteArray& data, QString* error)
{
    Decoder decoder{};
    decoder.info.err = jpeg_std_error(&decoder.errors);
    decoder.errors.error_exit = Fail;
    decoder.errors.emit_message = EmitMessage;
    decoder.errors.output_message = Silent;
    decoder.progress.progress_monitor = LimitScans;
    decoder.info.client_data = &decoder;

    QString reason;
    QImage image = Decode(decoder, data, reason);
    jpeg_destroy_decompress(&decoder.info);
    if (error)
        *error = reason;
    return image;
}
