#include "tools/boardphoto/Shadow.h"

#include <algorithm>
#include <vector>

namespace {

// One running-sum box blur of a single channel along rows (stride 1) or columns.
void BoxBlur(std::vector<float>& values, int width, int height, int radius, bool alongRows)
{
    const int lines = alongRows ? height : width;
    const int length = alongRows ? width : height;
    const int step = alongRows ? 1 : width;
    std::vector<float> line(length);
    for (int l = 0; l < lines; ++l) {
        float* start = values.data() + (alongRows ? l * width : l);
        for (int i = 0; i < length; ++i)
            line[i] = start[i * step];
        float sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += line[std::clamp(i, 0, length - 1)];
        for (int i = 0; i < length; ++i) {
            start[i * step] = sum / (2 * radius + 1);
            sum += line[std::min(i + radius + 1, length - 1)] - line[std::max(i - radius, 0)];
        }
    }
}

} // namespace

QImage SoftShadow(const QImage& caster, int radius, double opacity)
{
    const QImage source = caster.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = source.width();
    const int height = source.height();
    std::vector<float> alpha(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < width; ++x)
            alpha[static_cast<size_t>(y) * width + x] = qAlpha(row[x]);
    }
    // Three box passes come close to a Gaussian.
    const int boxRadius = std::max(1, radius / 2);
    for (int pass = 0; pass < 3; ++pass) {
        BoxBlur(alpha, width, height, boxRadius, true);
        BoxBlur(alpha, width, height, boxRadius, false);
    }

    QImage shadow(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = qRgba(0, 0, 0, qBound(0, qRound(alpha[static_cast<size_t>(y) * width + x] * opacity), 255));
    }
    return shadow;
}
