#pragma once

#include <QMargins>

class QByteArray;
class QWidget;

// The frame around a top-level window: what the platform knows of it (the offscreen platform
// gives every window a thin one), or, under X11 before the window manager has framed the
// window, the frame it gave the last window of this kind, else what it says it will be, asked
// once for each kind of window (a tool window's frame may differ from a normal one's), else
// the frame it gave the last window of ours. Without a window manager there is none. The
// frame a window gets may differ from any of these: TForm places it again once framed.
QMargins FrameExtents(QWidget* window);

// Asks the window manager for the frame of a window not shown yet, where nothing is known of
// its kind, without waiting: FrameExtents then finds the answer, given while the program did
// other work.
void AskForFrameExtents(QWidget* window);

// Whether a native event tells that the window manager has changed a window's frame.
bool FrameExtentsChanged(const QByteArray& eventType, void* message);
