#pragma once

#include <optional>
#include <string>
#include <vector>

// Millions of instructions a program executes from its start to its main window's first
// frame and to its settled window, run under the settle probe (environment) and counted by
// Callgrind: unlike times, they hardly move with whatever else the machine is doing. Of
// those, the setup supporter's first-idle build of its windows, which the goals allow its
// share, in all and before the first frame; none in a program without one. The count ends
// at the supporter's first timer tick if that comes first, as it does only under Callgrind.
struct InstructionCounts {
    double toFirstFrame;
    double toSettled;
    double supporterBuild;
    double supporterBuildToFirstFrame;
};

// Nothing when valgrind is not installed or the program did not settle under it.
std::optional<InstructionCounts> CountInstructions(const std::string& program, const std::vector<std::string>& environment);
