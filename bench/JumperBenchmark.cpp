#include "setupctrls/SetupCtrls.h"

#include <benchmark/benchmark.h>

namespace {

// A jumper picture is redrawn from scratch at every paint.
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
