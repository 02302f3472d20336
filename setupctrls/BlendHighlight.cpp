#include "setupctrls/BlendHighlight.h"

#include <algorithm>
#include <array>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

#if defined(__SSE2__)
// Four pixels of a ring at once, lane by lane with the very operations of RingWeight and
// Blend: the same single-precision weights, the same double-precision sums, rounded half to
// even as lrint rounds them.
class RingQuads {
public:
    RingQuads(const RingScale& scale, float v, TColor color)
        : sx_(_mm_set1_ps(scale.sx))
        , vv_(_mm_set1_ps(v * v))
        , red_(_mm_set1_pd(RedOf(color)))
        , green_(_mm_set1_pd(GreenOf(color)))
        , blue_(_mm_set1_pd(BlueOf(color)))
    {
    }

    __m128 Weights(int x) const
    {
        const __m128 columns = _mm_cvtepi32_ps(_mm_add_epi32(_mm_set1_epi32(x), _mm_setr_epi32(0, 1, 2, 3)));
        const __m128 u = _mm_sub_ps(_mm_mul_ps(columns, sx_), one_);
        const __m128 d = _mm_add_ps(_mm_mul_ps(u, u), vv_);
        const __m128 offRing = _mm_andnot_ps(_mm_set1_ps(-0.0f), _mm_sub_ps(_mm_sqrt_ps(d), _mm_set1_ps(0.875f)));
        return _mm_sub_ps(one_, _mm_mul_ps(offRing, _mm_set1_ps(8.0f)));
    }

    __m128i Blend(__m128i base, __m128 w, float opacity, bool bright) const
    {
        if (bright) {
            const __m128 doubled = _mm_add_ps(w, w);
            const __m128 white = _mm_cmpgt_ps(doubled, one_);
            base = _mm_or_si128(base, _mm_castps_si128(white));
            w = _mm_or_ps(_mm_and_ps(white, _mm_sub_ps(_mm_set1_ps(2.0f), doubled)), _mm_andnot_ps(white, doubled));
        }
        const __m128 a = _mm_mul_ps(w, _mm_set1_ps(opacity));
        const __m128 b = _mm_sub_ps(one_, a);
        const __m128i red = Channel(_mm_srli_epi32(base, 16), red_, a, b);
        const __m128i green = Channel(_mm_srli_epi32(base, 8), green_, a, b);
        const __m128i blue = Channel(base, blue_, a, b);
        return _mm_or_si128(_mm_or_si128(_mm_set1_epi32(int(0xff000000)), _mm_slli_epi32(red, 16)),
                            _mm_or_si128(_mm_slli_epi32(green, 8), blue));
    }

private:
    // The low byte of each lane, blended.
    static __m128i Channel(__m128i lanes, __m128d ring, __m128 a, __m128 b)
    {
        const __m128i base = _mm_and_si128(lanes, _mm_set1_epi32(0xff));
        const __m128d low = _mm_add_pd(_mm_mul_pd(_mm_cvtepi32_pd(base), _mm_cvtps_pd(b)), _mm_mul_pd(ring, _mm_cvtps_pd(a)));
        const __m128d high = _mm_add_pd(_mm_mul_pd(_mm_cvtepi32_pd(_mm_srli_si128(base, 8)), _mm_cvtps_pd(_mm_movehl_ps(b, b))),
                                        _mm_mul_pd(ring, _mm_cvtps_pd(_mm_movehl_ps(a, a))));
        return _mm_unpacklo_epi64(_mm_cvtpd_epi32(low), _mm_cvtpd_epi32(high));
    }

    const __m128 one_ = _mm_set1_ps(1.0f);
    __m128 sx_;
    __m128 vv_;
    __m128d red_;
    __m128d green_;
    __m128d blue_;
};
#endif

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
            int x = from;
#if defined(__SSE2__)
            const RingQuads quads(scale, v, color);
            for (; x + 4 <= to; x += 4) {
                const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
                const __m128 w = quads.Weights(x);
                for (std::size_t k = 0; k < N; ++k)
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(lines[k] + x),
                                     quads.Blend(under, w, looks[k].opacity, looks[k].bright));
            }
#endif
            for (; x < to; ++x) {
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
