#pragma once

#include "cli/DisplayProbe.h"
#include "ports/IoportsFile.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

// What the program asks of its window module (WindowModule.cpp), which holds everything that
// needs Qt's GUI: the program's own file answers on the command line with Qt Core alone, and
// binds Qt Widgets, Qt Gui and X only when a window, or a sheet drawn by the window's classes,
// is wanted. Each function by its C name.

// Asks whether the displays a session names answer (DisplayProbe.h).
using DisplaysFunction = DisplayProbe (*)();
inline constexpr char kDisplaysFunction[] = "QxThisMachinesDisplays";

// Runs the main window until it is closed; argc and argv as main() had them.
using RunWindowFunction = int (*)(int& argc, char** argv);
inline constexpr char kRunWindowFunction[] = "QxRunWindow";

// The application the settings sheet is drawn in (SheetCommand.h); the caller owns it.
using SheetApplicationFunction = QCoreApplication* (*)(char* program);
inline constexpr char kSheetApplicationFunction[] = "QxSheetApplication";

// Writes the settings sheet as WriteSheetCommand (SheetCommand.h) does, checked against the
// given claims (MachinePorts.h): the module keeps claims of its own.
using WriteSheetFunction = QString (*)(const QString& fileName, const QString& address, const std::vector<int>& entries,
                                       const MachinePortClaims& claims);
inline constexpr char kWriteSheetFunction[] = "QxWriteSheet";
