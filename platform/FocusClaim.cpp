#include "platform/FocusClaim.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

FocusClaim::FocusClaim(QWidget* window)
    : QObject(window)
    , window_(window)
{
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &FocusClaim::FocusMoved);
}

FocusClaim::~FocusClaim()
{
    Drop();
}

// Only a window that had the focus and has just hidden makes the window manager hand it on;
// while a window of ours that is still shown has it, any other change is the program's own.
void FocusClaim::Claim()
{
    const QWindow* had = QGuiApplication::focusWindow();
    window_->raise();
    window_->activateWindow();
    if (had && had->isVisible())
        return;
    if (!held_)
        qApp->installEventFilter(this);
    held_ = true;
}

// Another window of ours that is a window of its own, not a drop-down list or menu the
// window opened, took the focus from this one.
void FocusClaim::FocusMoved(QWindow* to)
{
    if (!held_ || !to || !window_)
        return;
    const QWindow* own = window_->windowHandle();
    if (to == own || to->transientParent() == own)
        return;
    if (to->type() != Qt::Window && to->type() != Qt::Tool && to->type() != Qt::Dialog)
        return;
    Drop();
    if (window_->isVisible()) {
        window_->raise();
        window_->activateWindow();
    }
}

// Any press is the person's own choice of where the focus goes; a hidden window claims none.
bool FocusClaim::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
        Drop();
        break;
    case QEvent::Hide:
        if (watched == window_)
            Drop();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void FocusClaim::Drop()
{
    if (held_)
        qApp->removeEventFilter(this);
    held_ = false;
}
