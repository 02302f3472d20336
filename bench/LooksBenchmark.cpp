#include "bench/Alternating.h"
#include "bench/Goals.h"
#include "setupctrls/BlendHighlight.h"

#include <cmath>

namespace {

// The defined steps written the plainest way: one pass, the ring weight found once for each
// pixel and blended three times.
void PlainThreeLooks(const QImage& under, const THighlightStyle& style, QImage& idle, QImage& lit, QImage& bright)
{
    idle = under.copy();
    lit = under.copy();
    bright = under.copy();
    const int maxX = under.width() - 1;
    const int maxY = under.height() - 1;
    const float sx = 2.0f / float(maxX);
    const float sy = 2.0f / float(maxY);
    for (int y = 0; y <= maxY; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(under.constScanLine(y));
        const struct {
            QRgb* line;
            float opacity;
            bool bright;
        } looks[] = {{reinterpret_cast<QRgb*>(idle.scanLine(y)), style.idleOpacity, false},
                     {reinterpret_cast<QRgb*>(lit.scanLine(y)), style.litOpacity, false},
                     {reinterpret_cast<QRgb*>(bright.scanLine(y)), style.brightOpacity, true}};
        for (int x = 0; x <= maxX; ++x) {
            const float u = float(x) * sx - 1.0f;
            const float v = float(y) * sy - 1.0f;
            const float d = u * u + v * v;
            if (d >= 1.0f)
                continue;
            const float w = d < 0.5929f ? 0.16f : 1.0f - std::fabs(std::sqrt(d) - 0.875f) * 8.0f;
            for (const auto& look : looks) {
                QRgb base = in[x];
                float weight = w;
                if (look.bright) {
                    weight = weight * 2.0f;
                    if (weight > 1.0f) {
                        base = qRgb(255, 255, 255);
                        weight = 2.0f - weight;
                    }
                }
                const float a = weight * look.opacity;
                const float b = 1.0f - a;
                const auto channel = [&](int baseChannel, int ringChannel) {
                    return int(std::lrint(double(baseChannel) * double(b) + double(ringChannel) * double(a)));
                };
                look.line[x] = qRgb(channel(qRed(base), RedOf(style.ringColor)), channel(qGreen(base), GreenOf(style.ringColor)),
                                    channel(qBlue(base), BlueOf(style.ringColor)));
            }
        }
    }
}

// The three looks of the largest highlight of the card, built once at its first paint.
void BuildThreeLooks(benchmark::State& state)
{
    QImage under(266, 55, QImage::Format_RGB32);
    for (int y = 0; y < under.height(); ++y)
        for (int x = 0; x < under.width(); ++x)
            under.setPixel(x, y, qRgb(x % 256, (x + y) % 256, y * 4));
    const THighlightStyle& style = kHighlightStyles[htOptions];
    QImage idle, lit, bright;
    QImage plainIdle, plainLit, plainBright;
    const std::vector<double> fastest = AlternatingFastest(state, {
        [&] {
            BlendIdleLook(under, style, idle);
            BlendActiveLooks(under, style, lit, bright);
        },
        [&] { PlainThreeLooks(under, style, plainIdle, plainLit, plainBright); },
    });
    if (idle != plainIdle || lit != plainLit || bright != plainBright)
        state.SkipWithError("the looks differ from the plain reference's");
    state.counters["ours"] = fastest[0];
    state.counters["reference"] = fastest[1];
}
BENCHMARK(BuildThreeLooks)->Iterations(2000)->Unit(benchmark::kMicrosecond);

const bool goal = RegisterCounterGoal("The three looks of a highlight", "BuildThreeLooks", "us", 1.5);

} // namespace
