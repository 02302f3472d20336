#pragma once

// Answers one question about the jumpers on standard output, without a window or a display,
// and returns the exit status: 0 when answered, 2 for bad input (said on standard error).
int RunCommandLine(int argc, char* argv[]);
