#include "InstructionCount.h"

#include "ChildProcess.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/wait.h>

namespace {

// Under Callgrind a start-up takes some fifty times as long.
constexpr int kTimeoutMs = 120000;
// Where the settle probe writes the moment of the first frame; here nobody reads it.
constexpr int kFirstFrameFd = 3;

// The "totals:" line Callgrind ends each part of its output with.
std::optional<double> Totals(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::string word;
    while (in >> word) {
        if (word == "totals:") {
            double count = 0;
            if (in >> count)
                return count;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<InstructionCounts> CountInstructions(const std::string& program, const std::vector<std::string>& environment)
{
    char folder[] = "/tmp/qx-instructions-XXXXXX";
    if (!mkdtemp(folder))
        return std::nullopt;
    const std::filesystem::path output = std::filesystem::path(folder) / "callgrind";
    // The probe's first-frame note is the cut: what comes before it is one part, the rest
    // another.
    const std::vector<std::string> argv = {"valgrind", "--tool=callgrind", "--callgrind-out-file=" + output.string(),
                                           "--dump-before=*NoteFirstFrame*", program};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, kFirstFrameFd, "/dev/null", O_WRONLY, 0);
    const std::optional<pid_t> child = Start(argv, environment, actions);
    posix_spawn_file_actions_destroy(&actions);
    const std::optional<Ended> ended = child ? WaitForEnd(*child, kTimeoutMs) : std::nullopt;

    std::optional<InstructionCounts> counts;
    const std::optional<double> toFrame = Totals(output.string() + ".1");
    const std::optional<double> afterFrame = Totals(output);
    if (ended && WIFEXITED(ended->status) && WEXITSTATUS(ended->status) == 0 && toFrame && afterFrame)
        counts = InstructionCounts{*toFrame / 1e6, (*toFrame + *afterFrame) / 1e6};
    std::filesystem::remove_all(folder);
    return counts;
}
