#pragma once

#include <QProcessEnvironment>
#include <QString>

#include <functional>

// Whether a display that the session names answers now. Qt gives up on a named display that is
// not there by aborting the program, so the program asks first, the way Qt will connect.
struct DisplayProbe {
    // An X server by its name as DISPLAY or -display gives it (":0", "localhost:10.0").
    std::function<bool(const QString& name)> x11;
    // The Wayland compositor WAYLAND_DISPLAY names, where the session's variables put its socket.
    std::function<bool(const QProcessEnvironment& session)> wayland;
};

// Connects to each display asked about and leaves again at once.
DisplayProbe ThisMachinesDisplays();
