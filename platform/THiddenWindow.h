#pragma once

#include <QObject>
#include <functional>
#include <map>

// A window that is never shown and only receives messages for the object it is bound to:
// here, the ticks of its timers. Timers are known by the identifiers their user gives them.
class THiddenWindow : public QObject {
public:
    using TTimerHandler = std::function<void(int identifier)>;
    explicit THiddenWindow(TTimerHandler onTimer);
    ~THiddenWindow() override;

    // Starts the timer, or starts it afresh when it runs already. False when the system
    // has no timer left to give.
    bool SetTimer(int identifier, int milliseconds);
    void KillTimer(int identifier);
    bool TimerRunning(int identifier) const { return timers_.contains(identifier); }

    // Tests only: while set, no timer can be started, as on a system that has run out.
    static void SimulateTimerShortage(bool shortage);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    TTimerHandler onTimer_;
    // Our identifier to the one Qt gave the timer.
    std::map<int, int> timers_;
};
