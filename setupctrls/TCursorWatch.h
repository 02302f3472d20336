#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

// Follows the pointer where no control of ours is told about it: on its way across the
// photograph to a popup, and over a window's frame, which the window manager draws. While it
// runs it calls for a look at the pointer at a steady pace. Its clock is the time it has
// watched, over all its runs, counted in looks, so that a busy machine, which takes fewer of
// them, never cuts a moving person short.
class TCursorWatch : public QObject {
public:
    using Look = std::function<void()>;

    TCursorWatch();

    void Start(Look look);
    void Stop();
    bool Watching() const { return timer_.isActive(); }
    std::chrono::milliseconds Clock() const;

private:
    void TakeLook();

    QTimer timer_;
    Look look_;
    int looks_ = 0;
};
