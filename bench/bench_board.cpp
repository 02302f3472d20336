#include "BlendHighlight.h"
#include "SetupCtrls.h"
#include "TPicture.h"

#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

QByteArray Photograph()
{
    QFile file(":/board.jpg");
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void DecodePhotograph(benchmark::State& state)
{
    const QByteArray data = Photograph();
    for (auto _ : state) {
        TPicture picture;
        benchmark::DoNotOptimize(picture.LoadFromJpegData(data));
    }
}
BENCHMARK(DecodePhotograph)->Unit(benchmark::kMillisecond);

// The three looks of the largest highlight of the card, built once at its first paint.
void BuildThreeLooks(benchmark::State& state)
{
    QImage under(266, 55, QImage::Format_RGB32);
    under.fill(qRgb(40, 120, 60));
    for (auto _ : state) {
        for (const auto& [opacity, bright] : {std::pair{0.25f, false}, std::pair{1.0f, true}, std::pair{0.5f, false}}) {
            QImage look = under;
            BlendHighlight(look, look.width() - 1, look.height() - 1, opacity, clBlue, bright);
            benchmark::DoNotOptimize(look.constBits());
        }
    }
}
BENCHMARK(BuildThreeLooks)->Unit(benchmark::kMicrosecond);

void PaintJumper(benchmark::State& state)
{
    TTwoJumper jumper(nullptr);
    jumper.resize(18, 34);
    jumper.SetOrientation(TOrientationType(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(jumper.grab());
}
BENCHMARK(PaintJumper)->Arg(otUp)->Arg(otRight)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
