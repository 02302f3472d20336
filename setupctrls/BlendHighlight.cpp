#include "BlendHighlight.h"

#include <cmath>

// The weights are single-precision floats on purpose: the looks are defined by that
// arithmetic, down to which way a channel rounds.
namespace {

constexpr QRgb kWhite = 0xffffffff;

// Maps pixel positions to -1..+1 across the ellipse's bounding box.
struct RingScale {
    float sx;
    float sy;

    RingScale(int maxX, int maxY)
        : sx(2.0f / float(maxX))
        , sy(2.0f / float(maxY))
    {
    }

    float V(int y) const { return float(y) * sy - 1.0f; }

    // The ring's weight at column x of the row whose position is v; negative outside the
    // ellipse, where the pixel stays as it is.
    float Weight(int x, float v) const
    {
        const float u = float(x) * sx - 1.0f;
        const float d = u * u + v * v;
        if (d >= 1.0f)
            return -1.0f;
        return d < 0.5929f ? 0.16f : 1.0f - std::fabs(std::sqrt(d) - 0.875f) * 8.0f;
    }
};

// lrint rounds halves to even in the default rounding mode, as nearbyint does, but compiles
// to one instruction.
int BlendChannel(int base, int ring, float a, float b)
{
    return int(std::lrint(double(base) * double(b) + double(ring) * double(a)));
}

QRgb Blend(QRgb base, float w, float opacity, TColor color, bool bright)
{
    if (bright) {
        w = w * 2.0f;
        if (w > 1.0f) {
            base = kWhite;
            w = 2.0f - w;
        }
    }
    const float a = w * opacity;
    const float b = 1.0f - a;
    return qRgb(BlendChannel(qRed(base), RedOf(color), a, b),
                BlendChannel(qGreen(base), GreenOf(color), a, b),
                BlendChannel(qBlue(base), BlueOf(color), a, b));
}

} // namespace

void BlendHighlight(QImage& bitmap, int maxX, int maxY, float opacity, TColor color, bool bright)
{
    if (maxX < 1 || maxY < 1)
        return;
    const RingScale scale(maxX, maxY);
    for (int y = 0; y <= maxY; ++y) {
        auto* line = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
        const float v = scale.V(y);
        for (int x = 0; x <= maxX; ++x) {
            const float w = scale.Weight(x, v);
            if (w >= 0.0f)
                line[x] = Blend(line[x], w, opacity, color, bright);
        }
    }
}

void BlendHighlightLooks(const QImage& under, const THighlightStyle& style, QImage& idle, QImage& lit, QImage& bright)
{
    const int maxX = under.width() - 1;
    const int maxY = under.height() - 1;
    if (maxX < 1 || maxY < 1) {
        idle = lit = bright = under;
        return;
    }
    idle = QImage(under.size(), QImage::Format_RGB32);
    lit = QImage(under.size(), QImage::Format_RGB32);
    bright = QImage(under.size(), QImage::Format_RGB32);
    const RingScale scale(maxX, maxY);
    for (int y = 0; y <= maxY; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(under.constScanLine(y));
        auto* idleLine = reinterpret_cast<QRgb*>(idle.scanLine(y));
        auto* litLine = reinterpret_cast<QRgb*>(lit.scanLine(y));
        auto* brightLine = reinterpret_cast<QRgb*>(bright.scanLine(y));
        const float v = scale.V(y);
        for (int x = 0; x <= maxX; ++x) {
            const float w = scale.Weight(x, v);
            if (w < 0.0f) {
                idleLine[x] = litLine[x] = brightLine[x] = in[x];
                continue;
            }
            idleLine[x] = Blend(in[x], w, style.idleOpacity, style.ringColor, false);
            litLine[x] = Blend(in[x], w, style.litOpacity, style.ringColor, false);
            brightLine[x] = Blend(in[x], w, style.brightOpacity, style.ringColor, true);
        }
    }
}
