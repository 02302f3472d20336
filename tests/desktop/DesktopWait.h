#pragma once

#include <QTest>
#include <functional>

// What a loaded machine may take to start the program.
constexpr int kPatience = 30000;
// What it may take the window manager and the program to answer a step a person sees (a window
// opens or closes, a theme arrives); a step that works takes a fraction of it, and a wait that
// fails ends the test function with its reason well inside the suite's limit.
constexpr int kStep = 5000;

inline bool WaitFor(const std::function<bool()>& condition, int timeout = kStep)
{
    return QTest::qWaitFor(condition, timeout);
}
