#pragma once

#include <QObject>
#include <QSet>

class QWidget;

// Runs the event loop until a window is settled: shown, and every visible widget in it
// painted at least once since Reset, with the loop about to wait. Pending repaints are
// posted events, and a loop never waits while any is queued, so a window that its first
// frame leaves to be drawn again is only settled after that second frame. The same test
// as the start-up benchmark's settle probe, within one process.
class SettleWatch : public QObject {
public:
    SettleWatch();
    ~SettleWatch() override;

    // Forgets what was painted; call it before whatever shows the window.
    void Reset() { painted_.clear(); }
    // False when the window did not settle within a few seconds. Without a window, runs
    // the loop until it is about to wait.
    bool WaitSettled(QWidget* window);
    void WaitIdle() { WaitSettled(nullptr); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Painted(QWidget* widget) const;
    void Check();

    QSet<QWidget*> painted_;
    QWidget* window_ = nullptr;
    bool waiting_ = false;
    bool settled_ = false;
};
