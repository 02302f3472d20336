#include "platform/THiddenWindow.h"

#include <QTimerEvent>
#include <algorithm>

namespace {

bool& TimerShortage()
{
    static bool shortage = false;
    return shortage;
}

} // namespace

THiddenWindow::THiddenWindow(TTimerHandler onTimer)
    : onTimer_(std::move(onTimer))
{
}

THiddenWindow::~THiddenWindow() = default;

void THiddenWindow::SimulateTimerShortage(bool shortage)
{
    TimerShortage() = shortage;
}

// A precise timer, so that a period is never cut short.
bool THiddenWindow::SetTimer(int identifier, int milliseconds)
{
    KillTimer(identifier);
    const int qtTimer = TimerShortage() ? 0 : startTimer(milliseconds, Qt::PreciseTimer);
    if (qtTimer == 0)
        return false;
    timers_[identifier] = qtTimer;
    return true;
}

void THiddenWindow::KillTimer(int identifier)
{
    const auto timer = timers_.find(identifier);
    if (timer == timers_.end())
        return;
    killTimer(timer->second);
    timers_.erase(timer);
}

// The handler may stop or start timers, so the map is left before it runs.
void THiddenWindow::timerEvent(QTimerEvent* event)
{
    const auto timer = std::ranges::find_if(timers_, [event](const auto& entry) { return entry.second == event->timerId(); });
    if (timer == timers_.end())
        return;
    const int identifier = timer->first;
    onTimer_(identifier);
}
