#include "bench/Alternating.h"
#include "bench/ChildProcess.h"
#include "bench/Goals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kTimeoutMs = 20000;
constexpr int kFiguresFd = 3;

struct AnswerFigures {
    double processorMs;
    double peakMiB;
};

// One run of program --address 2A8, its output discarded, through measured_run.
std::optional<AnswerFigures> RunAnswer(const char* program, const std::vector<std::string>& environment)
{
    int figures[2];
    if (pipe2(figures, O_CLOEXEC) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, figures[1], kFiguresFd);
    const std::optional<pid_t> child = Start({QX_MEASURED_RUN, program, "--address", "2A8"}, environment, actions);
    posix_spawn_file_actions_destroy(&actions);
    close(figures[1]);
    const std::optional<Ended> ended = child ? WaitForEnd(*child, kTimeoutMs) : std::nullopt;
    char text[128] = {};
    const ssize_t length = read(figures[0], text, sizeof text - 1);
    close(figures[0]);
    int status = -1;
    long userUs = 0;
    long systemUs = 0;
    long peakKiB = 0;
    if (!ended || length <= 0 || std::sscanf(text, "%d %ld %ld %ld", &status, &userUs, &systemUs, &peakKiB) != 4
        || status != 0)
        return std::nullopt;
    return AnswerFigures{double(userUs + systemUs) / 1e3, double(peakKiB) / 1024.0};
}

// What scripts ask in loops, an address per card in a rack: the setup program's answer to
// --address 2A8 against the bare Qt Core program that parses the same option and prints the
// same lines, whole processes started in turn. Processor time (user and system) and peak
// resident memory, medians: a run of either program takes a few milliseconds, most of them
// the dynamic loader's.
void Answer(benchmark::State& state)
{
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable)
        environment.emplace_back(*variable);
    const char* programs[] = {QX_SETUP_PROGRAM, QX_ANSWER_REFERENCE_PROGRAM};
    std::vector<double> processor[2];
    std::vector<double> peak[2];
    int first = 0;
    for (auto _ : state) {
        for (int k = 0; k < 2; ++k) {
            const int program = (first + k) % 2;
            const std::optional<AnswerFigures> figures = RunAnswer(programs[program], environment);
            if (!figures) {
                state.SkipWithError((std::string(programs[program]) + " did not answer").c_str());
                return;
            }
            processor[program].push_back(figures->processorMs);
            peak[program].push_back(figures->peakMiB);
        }
        first = 1 - first;
    }
    state.counters["ours_cpu_ms"] = Median(processor[0]);
    state.counters["reference_cpu_ms"] = Median(processor[1]);
    state.counters["ours_MiB"] = Median(peak[0]);
    state.counters["reference_MiB"] = Median(peak[1]);
}
BENCHMARK(Answer)->Iterations(200)->Unit(benchmark::kMillisecond);

const bool answerGoals = RegisterCounterGoal("A command-line answer, processor time", "Answer", "ms", 1.3,
                                             "ours_cpu_ms", "reference_cpu_ms")
                         && RegisterCounterGoal("A command-line answer, peak memory", "Answer", "MiB", 1.3, "ours_MiB",
                                                "reference_MiB");

} // namespace
