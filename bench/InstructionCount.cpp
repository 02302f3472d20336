#include "bench/InstructionCount.h"

#include "bench/ChildProcess.h"
#include "bench/SupporterBuild.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/wait.h>

namespace {

// Under Callgrind a start-up takes some fifty times as long.
constexpr int kTimeoutMs = 120000;
// Where the settle probe writes the moment of the first frame; here nobody reads it.
constexpr int kFirstFrameFd = 3;

// A count that the supporter's first tick cut short before the first frame is tried again.
constexpr int kTries = 3;

// Where Callgrind dumps what it counted so far: before the probe notes the first frame,
// around the supporter's first-idle build, which its idle handler starts, and before the
// supporter's first timer tick, 100 ms after the build, which opens the help window. At full
// speed the window has settled long before that tick; under Callgrind, some fifty times
// slower, the tick comes while the window is still on its way, and what it starts is no part
// of the way, so the count ends there.
constexpr const char* kFirstFrameNote = "NoteFirstFrame";
constexpr const char* kSupporterIdle = "TSetupSupporter::AppIdle";
constexpr const char* kSupporterTick = "TSetupSupporter::TimerTick";

// One part of Callgrind's output: what made it end, and what was executed in it.
struct Part {
    std::string trigger;
    double instructions = 0;
};

std::optional<Part> ReadPart(const std::filesystem::path& file)
{
    std::ifstream in(file);
    Part part;
    bool counted = false;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("desc: Trigger: "))
            part.trigger = line.substr(std::strlen("desc: Trigger: "));
        else if (line.starts_with("totals: "))
            counted = bool(std::istringstream(line.substr(std::strlen("totals: "))) >> part.instructions);
    }
    if (!counted)
        return std::nullopt;
    return part;
}

// Callgrind numbers its parts from 1 in the order it dumps them; the last, at the end of
// the program, carries no number. The parts up to the one the first frame's note ends make
// the way to the first frame; the supporter's build may lie on either side of it. Nothing
// when the supporter's tick came before the first frame.
std::optional<InstructionCounts> Count(const std::filesystem::path& output)
{
    std::vector<Part> parts;
    for (int number = 1; std::filesystem::exists(output.string() + "." + std::to_string(number)); ++number) {
        const std::optional<Part> part = ReadPart(output.string() + "." + std::to_string(number));
        if (!part)
            return std::nullopt;
        parts.push_back(*part);
    }
    const std::optional<Part> last = ReadPart(output);
    if (!last)
        return std::nullopt;
    parts.push_back(*last);
    InstructionCounts counts{};
    bool framed = false;
    for (const Part& part : parts) {
        const double millions = part.instructions / 1e6;
        const bool build = part.trigger.starts_with(std::string("--dump-after=") + kSupporterBuild);
        counts.toSettled += millions;
        counts.supporterBuild += build ? millions : 0;
        if (!framed) {
            counts.toFirstFrame += millions;
            counts.supporterBuildToFirstFrame += build ? millions : 0;
        }
        framed = framed || part.trigger.find(kFirstFrameNote) != std::string::npos;
        if (part.trigger.starts_with(std::string("--dump-before=") + kSupporterTick))
            break;
    }
    if (!framed)
        return std::nullopt;
    return counts;
}

} // namespace

namespace {

std::optional<InstructionCounts> CountOnce(const std::string& program, const std::vector<std::string>& environment)
{
    char folder[] = "/tmp/qx-instructions-XXXXXX";
    if (!mkdtemp(folder))
        return std::nullopt;
    const std::filesystem::path output = std::filesystem::path(folder) / "callgrind";
    const std::vector<std::string> argv = {"valgrind",
                                           "--tool=callgrind",
                                           "--callgrind-out-file=" + output.string(),
                                           std::string("--dump-before=*") + kFirstFrameNote + "*",
                                           std::string("--dump-before=") + kSupporterIdle + "*",
                                           std::string("--dump-after=") + kSupporterBuild + "*",
                                           std::string("--dump-before=") + kSupporterTick + "*",
                                           program};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, kFirstFrameFd, "/dev/null", O_WRONLY, 0);
    const std::optional<pid_t> child = Start(argv, environment, actions);
    posix_spawn_file_actions_destroy(&actions);
    const std::optional<Ended> ended = child ? WaitForEnd(*child, kTimeoutMs) : std::nullopt;

    std::optional<InstructionCounts> counts;
    if (ended && WIFEXITED(ended->status) && WEXITSTATUS(ended->status) == 0)
        counts = Count(output);
    std::filesystem::remove_all(folder);
    return counts;
}

} // namespace

std::optional<InstructionCounts> CountInstructions(const std::string& program, const std::vector<std::string>& environment)
{
    for (int tried = 0; tried < kTries; ++tried)
        if (const std::optional<InstructionCounts> counts = CountOnce(program, environment))
            return counts;
    return std::nullopt;
}
