#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

#include <chrono>
#include <functional>

// Follows the pointer where no control of ours is told about it: on its way across the
// photograph to a popup, and over a window's frame, which the window manager draws. While it
// runs it samples the cursor's position and hands each sample on with how long the pointer
// has been still: counted in samples, so that a busy machine, which takes fewer of them,
// never cuts a moving person short.
class TCursorWatch : public QObject {
public:
    using Sample = std::function<void(QPoint cursor, std::chrono::milliseconds still)>;

    TCursorWatch();

    void Start(Sample sample);
    void Stop();
    bool Watching() const { return timer_.isActive(); }

private:
    void TakeSample();

    QTimer timer_;
    Sample sample_;
    QPoint last_;
    int stillSamples_ = 0;
};
