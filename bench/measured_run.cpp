// Runs the program its arguments name, as a child of its own, and once it has ended writes to
// descriptor 3 what wait4 says of it: "status user-µs system-µs peak-KiB". A process's peak
// resident memory starts from that of the process it was forked from, and a benchmark holds
// a Qt application and its fonts, more than a command-line answer ever does: started from this
// small process instead, the program's peak is its own.
#include <cstdio>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char* argv[])
{
    if (argc < 2)
        return 127;
    const pid_t child = fork();
    if (child == 0) {
        close(3);
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child)
        return 127;
    const auto microseconds = [](const timeval& time) { return time.tv_sec * 1000000L + time.tv_usec; };
    dprintf(3, "%d %ld %ld %ld\n", status, microseconds(usage.ru_utime), microseconds(usage.ru_stime), usage.ru_maxrss);
    return 0;
}
