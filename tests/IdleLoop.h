#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>

// Runs the event loop until nothing is left for it to do: every posted event delivered (a
// repaint a widget asked for is one, a queued call another), every event of the window
// system handled, and then one more pass that delivers no event at all. A test asserts that
// something did not happen after this, never after a pause, and starts a count only after
// it, so that nothing still on its way lands in the count. Timers due later are not waited
// for. False when the loop is still busy at the time-out, which only a machine far slower
// than any we run on, or a loop that never rests, reaches.
inline bool RunUntilIdle(int timeoutMilliseconds = 60000)
{
    class EventCounter : public QObject {
    public:
        EventCounter() { QCoreApplication::instance()->installEventFilter(this); }
        ~EventCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
        int events = 0;

    protected:
        bool eventFilter(QObject*, QEvent*) override
        {
            ++events;
            return false;
        }
    };

    EventCounter counter;
    const QDeadlineTimer deadline(timeoutMilliseconds);
    do {
        const int before = counter.events;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (counter.events == before)
            return true;
    } while (!deadline.hasExpired());
    return false;
}
