#include "setupctrls/TCursorWatch.h"

namespace {

// Often enough that a pointer crossing at speed is seen several times on the way.
constexpr std::chrono::milliseconds kLookInterval{10};

} // namespace

TCursorWatch::TCursorWatch()
{
    timer_.setInterval(kLookInterval);
    connect(&timer_, &QTimer::timeout, this, &TCursorWatch::TakeLook);
}

void TCursorWatch::Start(Look look)
{
    look_ = std::move(look);
    timer_.start();
}

void TCursorWatch::Stop()
{
    timer_.stop();
}

std::chrono::milliseconds TCursorWatch::Clock() const
{
    return looks_ * kLookInterval;
}

// A look may stop the watch, or start it again with a new purpose; the look in hand is kept
// until it returns.
void TCursorWatch::TakeLook()
{
    ++looks_;
    const Look look = look_;
    look();
}
