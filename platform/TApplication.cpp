#include "platform/TApplication.h"

#include "platform/ExceptionGuard.h"
#include "platform/TForm.h"

#include <QAbstractEventDispatcher>
#include <QScopedValueRollback>
#include <QTimer>
#include <exception>

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, &TApplication::MarkIdle);
}

TApplication::~TApplication() = default;

TApplication* Application()
{
    return dynamic_cast<TApplication*>(QCoreApplication::instance());
}

void TApplication::HandleException(TComponent*)
{
    if (const std::exception_ptr handled = std::current_exception())
        Guarded([&] { std::rethrow_exception(handled); });
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    Guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

namespace {

QEvent::Type IdleMark()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

} // namespace

// Qt's GLib event loop says it is about to wait before every pass, even with posted events
// still queued, among them the first frame of a window just shown. A mark of the lowest
// priority, posted then, comes after all of them: the queue has drained when it arrives.
void TApplication::MarkIdle()
{
    if (!OnIdle || idleMarked_)
        return;
    idleMarked_ = true;
    postEvent(this, new QEvent(IdleMark()), Qt::LowEventPriority);
}

bool TApplication::event(QEvent* event)
{
    if (event->type() != IdleMark())
        return QApplication::event(event);
    idleMarked_ = false;
    Idle();
    return true;
}

// Every event loop that is about to wait is idle, a message box's too; the handler is
// never run again from inside itself, such as from the box that reports its exception.
void TApplication::Idle()
{
    if (!OnIdle || inIdle_)
        return;
    const QScopedValueRollback running(inIdle_, true);
    // A copy, so that the handler may replace or clear OnIdle while it runs.
    const TIdleEvent handler = OnIdle;
    bool done = true;
    Guarded([&] { handler(nullptr, done); });
    if (!done)
        QTimer::singleShot(0, this, &TApplication::Idle);
}

// The first idle moment comes before the main window's first frame, so that what the idle
// handler adds to the window is in it: what showing the window queued is handled, the handler
// runs, and only then does the loop take the window system's exposure, which paints the window.
int TApplication::Run()
{
    if (mainForm_) {
        mainForm_->showMaximized();
        sendPostedEvents();
        Idle();
    }
    return exec();
}
