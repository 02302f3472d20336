#include "tools/jpegwriter/JpegWriter.h"

#include <cstdlib>

QByteArray EncodeJpeg(const QImage& source, const JpegSettings& settings)
{
    const QImage image = source.convertToFormat(settings.grayscale ? QImage::Format_Grayscale8 : QImage::Format_RGB888);

    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);

    info.image_width = static_cast<JDIMENSION>(image.width());
    info.image_height = static_cast<JDIMENSION>(image.height());
    info.input_components = settings.grayscale ? 1 : 3;
    info.in_color_space = settings.grayscale ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, settings.quality, TRUE);
    if (settings.progressive)
        jpeg_simple_progression(&info);
    if (settings.fullColour)
        info.comp_info[0].h_samp_factor = info.comp_info[0].v_samp_factor = 1;
    if (!settings.scans.empty()) {
        info.scan_info = settings.scans.data();
        info.num_scans = static_cast<int>(settings.scans.size());
    }
    if (settings.dotsPerInch > 0) {
        info.write_JFIF_header = TRUE;
        info.density_unit = 1;
        info.X_density = static_cast<UINT16>(settings.dotsPerInch);
        info.Y_density = static_cast<UINT16>(settings.dotsPerInch);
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
