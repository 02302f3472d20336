#pragma once

#include <QTest>
#include <functional>

// What a loaded machine may take to start the program, or to have the window manager and the
// program answer a step; a step that works takes a fraction of it.
constexpr int kPatience = 30000;

inline bool WaitFor(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, kPatience);
}
