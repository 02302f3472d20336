#include "BlendHighlight.h"

#include <cmath>

namespace {

int BlendChannel(int base, int ring, float a, float b)
{
    return int(std::nearbyint(double(base) * double(b) + double(ring) * double(a)));
}

} // namespace

// The weights are single-precision floats on purpose: the looks are defined by that
// arithmetic, down to which way a channel rounds.
void BlendHighlight(QImage& bitmap, int maxX, int maxY, float opacity, TColor color, bool bright)
{
    if (maxX < 1 || maxY < 1)
        return;
    const float sx = 2.0f / float(maxX);
    const float sy = 2.0f / float(maxY);
    for (int y = 0; y <= maxY; ++y) {
        auto* line = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
        const float v = float(y) * sy - 1.0f;
        for (int x = 0; x <= maxX; ++x) {
            const float u = float(x) * sx - 1.0f;
            const float d = u * u + v * v;
            if (d >= 1.0f)
                continue;
            float w = d < 0.5929f ? 0.16f : 1.0f - std::fabs(std::sqrt(d) - 0.875f) * 8.0f;
            QRgb base = line[x];
            if (bright) {
                w = w * 2.0f;
                if (w > 1.0f) {
                    base = qRgb(255, 255, 255);
                    w = 2.0f - w;
                }
            }
            const float a = w * opacity;
            const float b = 1.0f - a;
            line[x] = qRgb(BlendChannel(qRed(base), RedOf(color), a, b),
                           BlendChannel(qGreen(base), GreenOf(color), a, b),
                           BlendChannel(qBlue(base), BlueOf(color), a, b));
        }
    }
}
