#pragma once

#include <QMargins>

class QWidget;

// The frame around a top-level window: what the platform knows of it (the offscreen platform
// gives every window a thin one), or, under X11 before the window manager has framed the
// window, what the window manager says it will be, asked once for each kind of window (a tool
// window's frame may differ from a normal one's). Without a window manager there is none.
QMargins FrameExtents(QWidget* window);

// Asks the window manager for the frame of a window not shown yet, where nothing is known of
// its kind, without waiting: FrameExtents then finds the answer, given while the program did
// other work.
void AskForFrameExtents(QWidget* window);
