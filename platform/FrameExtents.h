#pragma once

#include <QMargins>

class QWidget;

// The frame the window manager puts around a top-level window: known from the window itself
// once it is framed, and before that asked of the window manager, once for each kind of
// window (a tool window's frame may differ from a normal one's). Without a window manager,
// or offscreen, there is no frame.
QMargins FrameExtents(QWidget* window);
