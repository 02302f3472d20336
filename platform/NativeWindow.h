#pragma once

#include <QWidget>
#include <QWindow>

// The X window a top-level widget stands in now. Qt's xcb platform builds a window's X window
// anew when the window is shown after its stay-on-top hint changed, and QWidget::winId() goes
// on naming the old one, destroyed by then; the QWindow's id follows the new one.
inline WId NativeWindow(QWidget* window)
{
    window->winId(); // creates the window where it has none yet
    return window->windowHandle()->winId();
}
