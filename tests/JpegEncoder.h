#pragma once

#include <QByteArray>
#include <QImage>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

// A legal progression of 1 + 63 * 11 scans: each AC coefficient of the single component is
// sent alone, then refined bit by bit.
inline std::vector<jpeg_scan_info> ManyScans()
{
    constexpr int kTopBit = 10;
    std::vector<jpeg_scan_info> scans;
    scans.push_back({1, {0}, 0, 0, 0, 0});
    for (int k = 1; k <= 63; ++k) {
        scans.push_back({1, {0}, k, k, 0, kTopBit});
        for (int bit = kTopBit; bit > 0; --bit)
            scans.push_back({1, {0}, k, k, bit, bit - 1});
    }
    return scans;
}

// FullColour is progressive with the colour at full resolution (no subsampling): the most
// coefficients a picture of its size can make libjpeg keep.
enum class Encoding { Baseline, Progressive, Grayscale, ManyScans, FullColour };

// Encodes with libjpeg itself, so the fixtures do not depend on which Qt image plugins exist.
// Its default error handler is fine here: the input is always well formed.
inline QByteArray EncodeJpeg(const QImage& source, Encoding encoding)
{
    const bool gray = encoding == Encoding::Grayscale || encoding == Encoding::ManyScans;
    const QImage image = source.convertToFormat(gray ? QImage::Format_Grayscale8 : QImage::Format_RGB888);

    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);

    info.image_width = image.width();
    info.image_height = image.height();
    info.input_components = gray ? 1 : 3;
    info.in_color_space = gray ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    if (encoding == Encoding::Progressive || encoding == Encoding::FullColour)
        jpeg_simple_progression(&info);
    if (encoding == Encoding::FullColour)
        info.comp_info[0].h_samp_factor = info.comp_info[0].v_samp_factor = 1;
    const std::vector<jpeg_scan_info> scans = ManyScans();
    if (encoding == Encoding::ManyScans) {
        info.scan_info = scans.data();
        info.num_scans = static_cast<int>(scans.size());
    }

    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<uchar*>(image.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);

    QByteArray jpeg(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    return jpeg;
}
