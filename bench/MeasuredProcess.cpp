#include "bench/MeasuredProcess.h"

#include "bench/Alternating.h"
#include "bench/ChildProcess.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

extern char** environ;

namespace {

constexpr int kTimeoutMs = 20000;
constexpr int kFiguresFd = 3;

} // namespace

std::optional<ProcessFigures> RunMeasured(const std::vector<std::string>& argv, const std::vector<std::string>& environment)
{
    int figures[2];
    if (pipe2(figures, O_CLOEXEC) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, figures[1], kFiguresFd);
    std::vector<std::string> command{QX_MEASURED_RUN};
    command.insert(command.end(), argv.begin(), argv.end());
    const std::optional<pid_t> child = Start(command, environment, actions);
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
    return ProcessFigures{double(userUs + systemUs) / 1e3, double(peakKiB) / 1024.0};
}

std::vector<std::string> EnvironmentWith(const std::vector<std::string>& variables)
{
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable) {
        const std::string name = std::string(*variable).substr(0, std::string(*variable).find('=') + 1);
        bool replaced = false;
        for (const std::string& given : variables)
            replaced = replaced || given.starts_with(name);
        if (!replaced)
            environment.emplace_back(*variable);
    }
    environment.insert(environment.end(), variables.begin(), variables.end());
    return environment;
}

void MeasurePair(benchmark::State& state, const std::vector<std::string> (&commands)[2],
                 const std::vector<std::string>& environment)
{
    std::vector<double> processor[2];
    std::vector<double> peak[2];
    int first = 0;
    for (auto _ : state) {
        for (int k = 0; k < 2; ++k) {
            const int which = (first + k) % 2;
            const std::optional<ProcessFigures> figures = RunMeasured(commands[which], environment);
            if (!figures) {
                state.SkipWithError((commands[which].front() + " did not end well").c_str());
                return;
            }
            processor[which].push_back(figures->processorMs);
            peak[which].push_back(figures->peakMiB);
        }
        first = 1 - first;
    }
    state.counters["ours_cpu_ms"] = Median(processor[0]);
    state.counters["reference_cpu_ms"] = Median(processor[1]);
    state.counters["ours_MiB"] = Median(peak[0]);
    state.counters["reference_MiB"] = Median(peak[1]);
}
