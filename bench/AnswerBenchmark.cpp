#include "bench/Goals.h"
#include "bench/MeasuredProcess.h"

namespace {

// What scripts ask in loops, an address per card in a rack: the setup program's answer to
// --address 2A8 against the bare Qt Core program that parses the same option and prints the
// same lines, whole processes started in turn. Processor time (user and system) and peak
// resident memory, medians: a run of either program takes a few milliseconds, most of them
// the dynamic loader's.
void Answer(benchmark::State& state)
{
    MeasurePair(state, {{QX_SETUP_PROGRAM, "--address", "2A8"}, {QX_ANSWER_REFERENCE_PROGRAM, "--address", "2A8"}},
                EnvironmentWith({}));
}
BENCHMARK(Answer)->Iterations(200)->Unit(benchmark::kMillisecond);

const bool answerGoals = RegisterCounterGoal("A command-line answer, processor time", "Answer", "ms", 1.3,
                                             "ours_cpu_ms", "reference_cpu_ms")
                         && RegisterCounterGoal("A command-line answer, peak memory", "Answer", "MiB", 1.3, "ours_MiB",
                                                "reference_MiB");

} // namespace
