#pragma once

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <vector>

// The application object for a run from the command line, given the program's name only: its
// arguments are parsed already, and Qt's own options choose nothing for a window never shown.
// Answers need only the core; the settings sheet is drawn by the window's own widgets, which
// need a GUI application.
// Both are the window's (SheetCommand.cpp); the program reaches them through its window module
// (SheetThroughWindow.cpp).
std::unique_ptr<QCoreApplication> CommandLineApplication(char* program, bool forSheet);

// Writes the settings sheet for a base address typed as in the window's box (an empty text
// keeps the card's start address) and, for each of the card's one-of rows in order, the entry
// chosen (channel 5; -1, or no entry given, keeps the row's start entry). Returns the reason
// when the file cannot be written, or else an empty text.
QString WriteSheetCommand(const QString& fileName, const QString& address, const std::vector<int>& entries);
