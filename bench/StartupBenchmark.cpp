#include "bench/Alternating.h"
#include "bench/ChildProcess.h"
#include "bench/FirstFrameNote.h"
#include "bench/Goals.h"
#include "bench/InstructionCount.h"
#include "bench/SupporterMemory.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

extern char** environ;

namespace {

constexpr int kTimeoutMs = 20000;

struct ProcessFigures {
    double firstFrameMs;
    double wallMs;
    double processorMs;
    double firstFramePeakMiB;
    double peakMiB;
};

// The descriptor the settle probe writes the moment of the first frame to, in the child.
constexpr int kFirstFrameFd = 3;

double Milliseconds(const timeval& time)
{
    return double(time.tv_sec) * 1e3 + double(time.tv_usec) / 1e3;
}

double Milliseconds(const std::chrono::steady_clock::duration& time)
{
    return std::chrono::duration<double, std::milli>(time).count();
}

// The environment of this process, with the given platform and the settle probe, which ends
// the program once its main window is settled.
std::vector<std::string> ProbedEnvironment(const std::string& platform)
{
    const std::vector<std::string> ours = {"QT_QPA_PLATFORM=" + platform, "QT_PLUGIN_PATH=" QX_PROBE_PLUGIN_DIR,
                                           "QT_QPA_GENERIC_PLUGINS=settleprobe",
                                           "QX_FIRST_FRAME_FD=" + std::to_string(kFirstFrameFd)};
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable) {
        const std::string entry = *variable;
        const std::string name = entry.substr(0, entry.find('='));
        if (name != "QT_QPA_PLATFORM" && name != "QT_PLUGIN_PATH" && name != "QT_QPA_GENERIC_PLUGINS"
            && name != "QX_FIRST_FRAME_FD")
            environment.push_back(entry);
    }
    environment.insert(environment.end(), ours.begin(), ours.end());
    return environment;
}

// Wall time from the spawn to the first frame and to the end of the process, its processor
// time (all threads, user and system), and its peak resident memory up to the first frame and
// in all.
std::optional<ProcessFigures> RunToSettled(const char* program, const std::vector<std::string>& environment)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    int firstFrame[2];
    if (pipe2(firstFrame, O_CLOEXEC) != 0)
        return std::nullopt;
    posix_spawn_file_actions_adddup2(&actions, firstFrame[1], kFirstFrameFd);

    const auto start = std::chrono::steady_clock::now();
    const std::optional<pid_t> child = Start({program}, environment, actions);
    posix_spawn_file_actions_destroy(&actions);
    close(firstFrame[1]);
    const std::optional<Ended> ended = child ? WaitForEnd(*child, kTimeoutMs) : std::nullopt;
    const auto end = std::chrono::steady_clock::now();
    FirstFrameNote note{};
    const bool framed = read(firstFrame[0], &note, sizeof note) == sizeof note;
    close(firstFrame[0]);
    if (!ended || !framed || !WIFEXITED(ended->status) || WEXITSTATUS(ended->status) != 0)
        return std::nullopt;
    const std::chrono::steady_clock::time_point firstFrameAt{std::chrono::nanoseconds(note.monotonicNs)};
    return ProcessFigures{Milliseconds(firstFrameAt - start), Milliseconds(end - start),
                          Milliseconds(ended->usage.ru_utime) + Milliseconds(ended->usage.ru_stime),
                          double(note.peakKiB) / 1024.0, ended->usage.ru_maxrss / 1024.0};
}

// A person starts the program from a launcher or a terminal, not with the pointer resting on
// the spot where a ring of the photograph will appear; resting there would open that ring's
// window as the main window appears, as it should, and time that too. The pointer waits in
// the bottom-left corner of the screen, where panels keep their launchers.
bool RestPointerInCorner()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return false;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_warp_pointer(connection, XCB_NONE, screen->root, 0, 0, 0, 0, 0, int16_t(screen->height_in_pixels - 1));
    const std::unique_ptr<xcb_query_pointer_reply_t, decltype(&free)> placed(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr), &free);
    const bool rested = placed && placed->root_x == 0 && placed->root_y == screen->height_in_pixels - 1;
    xcb_disconnect(connection);
    return rested;
}

// The supporter's first-idle build is work the program is asked to do on its way to its first
// frame and its settled window, which the reference does not do: it is allowed its share of
// instructions, of time and of memory. Its instructions are taken off ours as counted, before
// the first frame and in all; its time off our times in the same proportion, an estimate that
// holds because the build waits on nothing; the resident memory it adds off our peaks.
void CountOutSupporterBuild(benchmark::State& state, const InstructionCounts& ours)
{
    const double frameRest = 1.0 - ours.supporterBuildToFirstFrame / ours.toFirstFrame;
    const double settledRest = 1.0 - ours.supporterBuild / ours.toSettled;
    state.counters["ours_frame_but_supporter_Minstr"] = ours.toFirstFrame - ours.supporterBuildToFirstFrame;
    state.counters["ours_but_supporter_Minstr"] = ours.toSettled - ours.supporterBuild;
    state.counters["ours_frame_but_supporter_ms"] = state.counters["ours_frame_ms"] * frameRest;
    state.counters["ours_but_supporter_ms"] = state.counters["ours_ms"] * settledRest;
    state.counters["ours_but_supporter_cpu_ms"] = state.counters["ours_cpu_ms"] * settledRest;
}

void CountOutSupporterMemory(benchmark::State& state, double supporterMiB)
{
    state.counters["ours_supporter_MiB"] = supporterMiB;
    state.counters["ours_frame_but_supporter_MiB"] = state.counters["ours_frame_MiB"] - supporterMiB;
    state.counters["ours_but_supporter_MiB"] = state.counters["ours_MiB"] - supporterMiB;
}

// The setup program and the plain Qt reference, started in turn, each to its settled
// main window. Wall time is what a user waits; on a machine shared with other work it
// includes waiting for a processor, which processor time leaves out. Offscreen, times are the
// fastest run of each program (other work only ever adds time). On an X server with a window
// manager each run also waits on the server and the window manager, whose own timing varies
// from run to run, so times there are medians. Peak memory is always the median.
void StartUp(benchmark::State& state, const std::string& platform)
{
    if (platform == "xcb" && !std::getenv("DISPLAY")) {
        state.SkipWithError("no X display: run it under tests/desktop/with-window-manager.sh openbox");
        return;
    }
    if (platform == "xcb" && !RestPointerInCorner()) {
        state.SkipWithError("the pointer could not be moved to the corner of the screen");
        return;
    }
    const std::vector<std::string> environment = ProbedEnvironment(platform);
    const char* programs[] = {QX_SETUP_PROGRAM, QX_REFERENCE_PROGRAM};
    std::vector<double> firstFrame[2];
    std::vector<double> wall[2];
    std::vector<double> processor[2];
    std::vector<double> firstFramePeak[2];
    std::vector<double> peak[2];
    int first = 0;
    for (auto _ : state) {
        for (int k = 0; k < 2; ++k) {
            const int program = (first + k) % 2;
            const std::optional<ProcessFigures> figures = RunToSettled(programs[program], environment);
            if (!figures) {
                state.SkipWithError((std::string(programs[program]) + " did not settle").c_str());
                return;
            }
            firstFrame[program].push_back(figures->firstFrameMs);
            wall[program].push_back(figures->wallMs);
            processor[program].push_back(figures->processorMs);
            firstFramePeak[program].push_back(figures->firstFramePeakMiB);
            peak[program].push_back(figures->peakMiB);
        }
        first = 1 - first;
    }
    const auto time = [&](const std::vector<double>& values) {
        return platform == "offscreen" ? Fastest(values) : Median(values);
    };
    state.counters["ours_frame_ms"] = time(firstFrame[0]);
    state.counters["reference_frame_ms"] = time(firstFrame[1]);
    state.counters["ours_ms"] = time(wall[0]);
    state.counters["reference_ms"] = time(wall[1]);
    state.counters["ours_cpu_ms"] = time(processor[0]);
    state.counters["reference_cpu_ms"] = time(processor[1]);
    state.counters["ours_frame_MiB"] = Median(firstFramePeak[0]);
    state.counters["reference_frame_MiB"] = Median(firstFramePeak[1]);
    state.counters["ours_MiB"] = Median(peak[0]);
    state.counters["reference_MiB"] = Median(peak[1]);
    // Beside the times, which move with whatever else the machine does: what each program
    // executes, which does not.
    const char* names[] = {"ours", "reference"};
    for (int program = 0; program < 2; ++program) {
        if (const auto counted = CountInstructions(programs[program], environment)) {
            state.counters[std::string(names[program]) + "_frame_Minstr"] = counted->toFirstFrame;
            state.counters[std::string(names[program]) + "_Minstr"] = counted->toSettled;
            state.counters[std::string(names[program]) + "_supporter_Minstr"] = counted->supporterBuild;
            if (program == 0)
                CountOutSupporterBuild(state, *counted);
        }
    }
    if (const auto supporterMiB = SupporterBuildMiB(programs[0], environment))
        CountOutSupporterMemory(state, *supporterMiB);
}
BENCHMARK_CAPTURE(StartUp, WholeProcess, std::string("offscreen"))->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartUp, WholeProcessOnX, std::string("xcb"))->Iterations(20)->Unit(benchmark::kMillisecond);

// Each figure of ours is the one the supporter's share was taken off.
struct StartUpGoal {
    const char* what;
    const char* benchmark;
    const char* unit;
    double limit;
    const char* ours;
    const char* reference;
};

const bool startUpGoals = [] {
    const char* offscreen = "StartUp/WholeProcess";
    const char* onX = "StartUp/WholeProcessOnX";
    const StartUpGoal goals[] = {
        {"Start-up to a settled main window but the supporter's build, wall time", offscreen, "ms", 1.05,
         "ours_but_supporter_ms", "reference_ms"},
        {"Start-up to a settled main window but the supporter's build, processor time", offscreen, "ms", 1.05,
         "ours_but_supporter_cpu_ms", "reference_cpu_ms"},
        {"Start-up to a settled main window but the supporter's build, peak memory", offscreen, "MiB", 1.05,
         "ours_but_supporter_MiB", "reference_MiB"},
        {"Start-up on X to the first frame but the supporter's build, wall time", onX, "ms", 1.05,
         "ours_frame_but_supporter_ms", "reference_frame_ms"},
        {"Start-up on X to a settled main window but the supporter's build, wall time", onX, "ms", 1.15,
         "ours_but_supporter_ms", "reference_ms"},
        {"Start-up on X to the first frame but the supporter's build, instructions", onX, "M", 1.05,
         "ours_frame_but_supporter_Minstr", "reference_frame_Minstr"},
        {"Start-up on X to a settled main window but the supporter's build, instructions", onX, "M", 1.15,
         "ours_but_supporter_Minstr", "reference_Minstr"},
        {"Start-up on X to a settled main window but the supporter's build, peak memory", onX, "MiB", 1.05,
         "ours_but_supporter_MiB", "reference_MiB"},
    };
    for (const StartUpGoal& goal : goals)
        RegisterCounterGoal(goal.what, goal.benchmark, goal.unit, goal.limit, goal.ours, goal.reference);
    return true;
}();

} // namespace
