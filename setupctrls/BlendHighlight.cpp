#include "BlendHighlight.h"

#include <algorithm>
#include <array>
#include <cmath>

// The weights are single-precision floats on purpose: the looks are defined by that
// arithmetic, down to which way a channel rounds.
namespace {

constexpr QRgb kWhite = 0xffffffff;

constexpr float kTintWeight = 0.16f;
constexpr float kRingInnerD = 0.5929f; // the ring's inner edge, radius 0.77, squared

// Maps pixel positions to -1..+1 across the ellipse's bounding box.
struct RingScale {
    float sx;
    float sy;

    RingScale(int maxX, int maxY)
        : sx(2.0f / float(maxX))
        , sy(2.0f / float(maxY))
    {
    }

    float U(int x) const { return float(x) * sx - 1.0f; }
    float V(int y) const { return float(y) * sy - 1.0f; }

    // The squared distance from the centre of column x of the row at v; 1 or more outside
    // the ellipse, where the pixel stays as it is.
    float D(int x, float v) const
    {
        const float u = U(x);
        return u * u + v * v;
    }
};

// Between the ring's inner edge and the ellipse.
float RingWeight(float d)
{
    return 1.0f - std::fabs(std::sqrt(d) - 0.875f) * 8.0f;
}

float Weight(float d)
{
    return d < kRingInnerD ? kTintWeight : RingWeight(d);
}

// lrint rounds halves to even in the default rounding mode, as nearbyint does, but compiles
// to one instruction.
[[gnu::always_inline]] inline int BlendChannel(int base, int ring, float a, float b)
{
    return int(std::lrint(double(base) * double(b) + double(ring) * double(a)));
}

[[gnu::always_inline]] inline QRgb Blend(QRgb base, float w, float opacity, TColor color, bool bright)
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

// Inside the ring every pixel has the same weight, so a channel's blend depends on the
// channel's own value alone: each look keeps the 256 possible results of each channel,
// made by blending greys, whose channels are blended as any other's.
class TintTable {
public:
    TintTable(float opacity, TColor color, bool bright)
    {
        for (int c = 0; c < 256; ++c) {
            const QRgb blended = Blend(qRgb(c, c, c), kTintWeight, opacity, color, bright);
            red_[c] = uchar(qRed(blended));
            green_[c] = uchar(qGreen(blended));
            blue_[c] = uchar(qBlue(blended));
        }
    }

    QRgb operator()(QRgb base) const { return qRgb(red_[qRed(base)], green_[qGreen(base)], blue_[qBlue(base)]); }

private:
    std::array<uchar, 256> red_;
    std::array<uchar, 256> green_;
    std::array<uchar, 256> blue_;
};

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
            const float d = scale.D(x, v);
            if (d < 1.0f)
                line[x] = Blend(line[x], Weight(d), opacity, color, bright);
        }
    }
}

namespace {

// One look to blend: its opacity, the table of its tint, and where it goes.
struct LookTarget {
    float opacity;
    bool bright;
    TintTable tint;
    QImage* out;

    LookTarget(float opacity, TColor color, bool bright, QImage* out)
        : opacity(opacity)
        , bright(bright)
        , tint(opacity, color, bright)
        , out(out)
    {
    }
};

// The first x in [first, last) at which the condition holds, for a condition that, once it
// holds, holds for every x after; last when it holds nowhere.
template <class Condition>
int FirstWhere(int first, int last, Condition holds)
{
    while (first < last) {
        const int middle = first + (last - first) / 2;
        if (holds(middle))
            last = middle;
        else
            first = middle + 1;
    }
    return first;
}

// Where a row of the bounding box lies outside the ellipse, in the ring and in the tinted
// inside, as [0, ringStart) outside, [ringStart, tintStart) ring, [tintStart, tintEnd) tint,
// [tintEnd, ringEnd) ring and [ringEnd, width) outside again. Along a row the squared
// distance falls up to the middle column, the first right of the centre, and rises from it,
// in float arithmetic as well, so each edge is found by bisection, with the very expression
// the blend of a pixel uses.
struct RowSpans {
    int ringStart;
    int tintStart;
    int tintEnd;
    int ringEnd;

    static int Middle(const RingScale& scale, int width)
    {
        return FirstWhere(0, width, [&](int x) { return scale.U(x) >= 0.0f; });
    }

    RowSpans(const RingScale& scale, float v, int middle, int width)
    {
        ringStart = FirstWhere(0, middle, [&](int x) { return scale.D(x, v) < 1.0f; });
        tintStart = FirstWhere(ringStart, middle, [&](int x) { return scale.D(x, v) < kRingInnerD; });
        tintEnd = FirstWhere(middle, width, [&](int x) { return scale.D(x, v) >= kRingInnerD; });
        ringEnd = FirstWhere(tintEnd, width, [&](int x) { return scale.D(x, v) >= 1.0f; });
    }
};

// Each pixel's ring weight is found once and blended with every look's opacity.
template <std::size_t N>
void BlendLooks(const QImage& under, TColor color, std::array<LookTarget, N> looks)
{
    const int maxX = under.width() - 1;
    const int maxY = under.height() - 1;
    if (maxX < 1 || maxY < 1) {
        for (LookTarget& look : looks)
            *look.out = under;
        return;
    }
    std::array<QRgb*, N> lines{};
    for (LookTarget& look : looks) {
        *look.out = QImage(under.size(), QImage::Format_RGB32);
        look.out->setDevicePixelRatio(under.devicePixelRatio());
    }
    const RingScale scale(maxX, maxY);
    const int width = maxX + 1;
    const int middle = RowSpans::Middle(scale, width);
    for (int y = 0; y <= maxY; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(under.constScanLine(y));
        for (std::size_t k = 0; k < N; ++k)
            lines[k] = reinterpret_cast<QRgb*>(looks[k].out->scanLine(y));
        const float v = scale.V(y);
        const RowSpans spans(scale, v, middle, width);
        const auto copy = [&](int from, int to) {
            for (std::size_t k = 0; k < N; ++k)
                std::copy(in + from, in + to, lines[k] + from);
        };
        const auto ring = [&](int from, int to) {
            for (int x = from; x < to; ++x) {
                const float w = RingWeight(scale.D(x, v));
                for (std::size_t k = 0; k < N; ++k)
                    lines[k][x] = Blend(in[x], w, looks[k].opacity, color, looks[k].bright);
            }
        };
        copy(0, spans.ringStart);
        ring(spans.ringStart, spans.tintStart);
        for (std::size_t k = 0; k < N; ++k)
            for (int x = spans.tintStart; x < spans.tintEnd; ++x)
                lines[k][x] = looks[k].tint(in[x]);
        ring(spans.tintEnd, spans.ringEnd);
        copy(spans.ringEnd, width);
    }
}

} // namespace

void BlendIdleLook(const QImage& under, const THighlightStyle& style, QImage& idle)
{
    BlendLooks<1>(under, style.ringColor, {LookTarget(style.idleOpacity, style.ringColor, false, &idle)});
}

void BlendActiveLooks(const QImage& under, const THighlightStyle& style, QImage& lit, QImage& bright)
{
    BlendLooks<2>(under, style.ringColor, {LookTarget(style.litOpacity, style.ringColor, false, &lit),
                                          LookTarget(style.brightOpacity, style.ringColor, true, &bright)});
}
