#pragma once

#include <QObject>
#include <QSet>

class QWidget;

// Runs the event loop until a window is settled: shown, every visible widget in it painted at
// least once since Reset, and nothing left to do. Qt's GLib loop says it is about to wait
// before every pass, even with repaints or other posted events queued, so that alone does not
// mean idle: the watch then posts itself an event of the lowest priority, which comes after
// every event already queued, and the window is settled when nothing else came before it. A
// window that its first frame leaves to be drawn again is so only settled after that second
// frame. The same test as the start-up benchmark's settle probe, within one process.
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
    bool event(QEvent* event) override;

private:
    bool Painted(QWidget* widget) const;
    bool WindowPainted() const;
    void Check();

    QSet<QWidget*> painted_;
    QWidget* window_ = nullptr;
    bool waiting_ = false;
    bool settled_ = false;
    bool marked_ = false;
    quint64 delivered_ = 0;
    quint64 deliveredAtMark_ = 0;
};
