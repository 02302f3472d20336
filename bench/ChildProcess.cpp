#include "bench/ChildProcess.h"

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::vector<char*> Pointers(const std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (const std::string& entry : strings)
        pointers.push_back(const_cast<char*>(entry.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

std::optional<pid_t> Start(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                           const posix_spawn_file_actions_t& actions)
{
    std::vector<char*> arguments = Pointers(argv);
    std::vector<char*> envp = Pointers(environment);
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), envp.data()) != 0)
        return std::nullopt;
    return child;
}

std::optional<Ended> WaitForEnd(pid_t child, int timeoutMs)
{
    // A descriptor that becomes readable when the child ends: waiting on it costs nothing.
    const int exited = int(syscall(SYS_pidfd_open, child, 0));
    pollfd ended{exited, POLLIN, 0};
    const bool inTime = exited >= 0 && poll(&ended, 1, timeoutMs) == 1;
    if (exited >= 0)
        close(exited);
    if (!inTime)
        kill(child, SIGKILL);
    Ended end{};
    wait4(child, &end.status, 0, &end.usage);
    if (!inTime)
        return std::nullopt;
    return end;
}
