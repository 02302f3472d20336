#pragma once

#include <optional>
#include <string>
#include <vector>

// Millions of instructions a program executes from its start to its main window's first
// frame and to its settled window, run under the settle probe (environment) and counted by
// Callgrind: unlike times, they hardly move with whatever else the machine is doing.
struct InstructionCounts {
    double toFirstFrame;
    double toSettled;
};

// Nothing when valgrind is not installed or the program did not settle under it.
std::optional<InstructionCounts> CountInstructions(const std::string& program, const std::vector<std::string>& environment);
