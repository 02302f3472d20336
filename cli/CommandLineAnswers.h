#pragma once

#include "cli/CommandLineOptions.h"

#include <QCommandLineParser>
#include <QString>

// What the command line prints for the options given: the help, the version, nothing once a
// settings sheet is written, or else the answers to the questions asked. Bad input is a
// UsageError, and all of it is found before any file is read or written.
QString CommandLineOutput(const QCommandLineParser& parser, const Options& options);
