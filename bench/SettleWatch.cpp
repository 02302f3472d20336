#include "SettleWatch.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <algorithm>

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
    if (event->type() == QEvent::Paint && watched->isWidgetType())
        painted_.insert(static_cast<QWidget*>(watched));
    return false;
}

bool SettleWatch::Painted(QWidget* widget) const
{
    return !widget->isVisible() || widget->visibleRegion().isEmpty() || painted_.contains(widget);
}

// The loop is about to wait: settled now, it waits no longer.
void SettleWatch::Check()
{
    if (!waiting_)
        return;
    if (window_) {
        const QList<QWidget*> children = window_->findChildren<QWidget*>();
        if (!Painted(window_) || !std::all_of(children.begin(), children.end(), [this](QWidget* child) { return Painted(child); }))
            return;
    }
    settled_ = true;
    QAbstractEventDispatcher::instance()->wakeUp();
}
