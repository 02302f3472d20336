#include "bench/SettleWatch.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

QEvent::Type IdleMark()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

} // namespace

SettleWatch::SettleWatch()
{
    qApp->installEventFilter(this);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, &SettleWatch::Check);
}

SettleWatch::~SettleWatch()
{
    qApp->removeEventFilter(this);
}

bool SettleWatch::WaitSettled(QWidget* window)
{
    window_ = window;
    waiting_ = true;
    settled_ = false;
    // Wakes the loop now and then, so that a window that never settles ends the wait.
    QTimer wakeUp;
    wakeUp.start(100);
    QElapsedTimer waited;
    waited.start();
    while (!settled_ && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    window_ = nullptr;
    waiting_ = false;
    return settled_;
}

bool SettleWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != this)
        ++delivered_;
    if (event->type() == QEvent::Paint && watched->isWidgetType())
        painted_.insert(static_cast<QWidget*>(watched));
    return false;
}

bool SettleWatch::event(QEvent* event)
{
    if (event->type() != IdleMark())
        return QObject::event(event);
    marked_ = false;
    if (waiting_ && delivered_ == deliveredAtMark_ && WindowPainted()) {
        settled_ = true;
        QAbstractEventDispatcher::instance()->wakeUp();
    }
    return true;
}

bool SettleWatch::Painted(QWidget* widget) const
{
    return !widget->isVisible() || widget->visibleRegion().isEmpty() || painted_.contains(widget);
}

bool SettleWatch::WindowPainted() const
{
    if (!window_)
        return true;
    const QList<QWidget*> children = window_->findChildren<QWidget*>();
    return Painted(window_) && std::all_of(children.begin(), children.end(), [this](QWidget* child) { return Painted(child); });
}

// The loop says it is about to wait: the mark finds out whether it really has nothing left.
void SettleWatch::Check()
{
    if (!waiting_ || marked_ || !WindowPainted())
        return;
    marked_ = true;
    deliveredAtMark_ = delivered_;
    QCoreApplication::postEvent(this, new QEvent(IdleMark()), Qt::LowEventPriority);
}
