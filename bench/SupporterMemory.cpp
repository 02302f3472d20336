/*
 * Measures how much resident memory one function call adds, by running the program under gdb in
 * batch mode. Each run stops at the function's entry and again at its return, has gdb print the
 * process status at both, and lets the program go on to its end; the transcript is then read back
 * for the two figures. The runs follow one another and share one transcript file in a temporary
 * folder.
 */
#include "bench/SupporterMemory.h"

#include "bench/Alternating.h"
#include "bench/ChildProcess.h"
#include "bench/SupporterBuild.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/wait.h>

namespace {

constexpr int kRuns = 5;
constexpr int kTimeoutMs = 60000;
// Where the settle probe writes the moment of the first frame; here nobody reads it.
constexpr int kFirstFrameFd = 3;

// The two counts gdb printed, stopped at the build's start and at its return, in KiB.
std::optional<double> GrowthMiB(const std::filesystem::path& transcript)
{
    std::ifstream in(transcript);
    std::vector<double> residentKiB;
    bool exitedNormally = false;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("VmRSS:")) {
            double kiB = 0;
            if (std::istringstream(line.substr(6)) >> kiB)
                residentKiB.push_back(kiB);
        }
        exitedNormally = exitedNormally || line.find("exited normally") != std::string::npos;
    }
    // A breakpoint that is never reached leaves fewer than two counts, and one hit a second time
    // keeps the program from ending normally; either way there is no figure.
    if (!exitedNormally || residentKiB.size() != 2)
        return std::nullopt;
    // Counts of 51200 and 53248 KiB give 2 MiB; the result is negative when the process shrank in
    // between.
    return (residentKiB[1] - residentKiB[0]) / 1024.0;
}

std::optional<double> OneRun(const std::string& program, const std::vector<std::string>& environment,
                             const std::filesystem::path& transcript)
{
    // gdb runs -iex before it loads the program and the -ex commands afterwards, in the order
    // given: the pending setting has to come before break, and each status request right after the
    // stop it reads.
    const std::vector<std::string> argv = {"gdb", "-nx", "-batch",
                                           "-iex", "set debuginfod enabled off",
                                           "-ex", "set pagination off",
                                           // The build is in the window module, loaded once the program runs.
                                           "-ex", "set breakpoint pending on",
                                           "-ex", std::string("break ") + kSupporterBuild,
                                           "-ex", "run",
                                           "-ex", "info proc status",
                                           "-ex", "finish",
                                           "-ex", "info proc status",
                                           "-ex", "continue",
                                           "--args", program};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Truncated at each run, so that the counts of the run before are not read again.
    posix_spawn_file_actions_addopen(&actions, 1, transcript.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, kFirstFrameFd, "/dev/null", O_WRONLY, 0);
    const std::optional<pid_t> child = Start(argv, environment, actions);
    posix_spawn_file_actions_destroy(&actions);
    const std::optional<Ended> ended = child ? WaitForEnd(*child, kTimeoutMs) : std::nullopt;
    if (!ended || !WIFEXITED(ended->status) || WEXITSTATUS(ended->status) != 0)
        return std::nullopt;
    return GrowthMiB(transcript);
}

} // namespace

std::optional<double> SupporterBuildMiB(const std::string& program, const std::vector<std::string>& environment)
{
    char folder[] = "/tmp/qx-supporter-memory-XXXXXX";
    if (!mkdtemp(folder))
        return std::nullopt;
    const std::filesystem::path transcript = std::filesystem::path(folder) / "gdb.txt";
    std::vector<double> growth;
    // One failed run voids the whole result, so the remaining ones are not started; the folder is
    // removed either way.
    for (int run = 0; run < kRuns; ++run) {
        const std::optional<double> grown = OneRun(program, environment, transcript);
        if (!grown)
            break;
        growth.push_back(*grown);
    }
    std::filesystem::remove_all(folder);
    if (growth.size() != kRuns)
        return std::nullopt;
    return Median(growth);
}
