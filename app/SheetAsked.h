#pragma once

#include <QByteArray>

#include <algorithm>

// Whether the command line asks for the settings sheet, the one answer the window's classes
// draw: read off the arguments before there is an application object, whose kind it decides.
inline bool AsksForSheet(int argc, char* argv[])
{
    return std::any_of(argv + 1, argv + argc, [](const char* argument) {
        const QByteArray option(argument);
        return option == "--sheet" || option.startsWith("--sheet=");
    });
}
