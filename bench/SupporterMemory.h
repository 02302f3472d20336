#pragma once

#include <optional>
#include <string>
#include <vector>

// The resident memory, in MiB, that the setup supporter's first-idle build adds to the program
// run under the settle probe (environment): the kernel's count of the process's resident
// pages just before the build and just after it, read under gdb, the median of a few runs.
// Nothing when gdb is not installed or the program did not reach the build and settle.
std::optional<double> SupporterBuildMiB(const std::string& program, const std::vector<std::string>& environment);
