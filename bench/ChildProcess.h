#pragma once

#include <optional>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>

// A started program and the end of it, for the whole-process benchmarks.
struct Ended {
    int status;      // as wait4 gives it
    rusage usage;    // processor times and peak resident memory
};

// Starts program with the given arguments (argv[0] included) and environment, its files as
// actions sets them up; the path is searched as a shell would when the name has no slash.
// Returns the process, or nothing when it could not be started.
std::optional<pid_t> Start(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                           const posix_spawn_file_actions_t& actions);

// Waits for the process to end; one still running after the time-out is killed and gives
// nothing.
std::optional<Ended> WaitForEnd(pid_t child, int timeoutMs);
