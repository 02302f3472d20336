#pragma once

#include <QStringList>

// Answers one question about the jumpers on standard output, without a window or a display,
// and returns the exit status: 0 when answered, 2 for bad input (said on standard error).
// arguments are the program's own, after its name, without Qt's options.
int RunCommandLine(int argc, char* argv[], const QStringList& arguments);
