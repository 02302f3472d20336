#pragma once

#include <QPoint>

class QWidget;

// Where the pointer is with respect to a top-level window, as the X server has it at this
// moment: while the window manager moves a window, Qt learns where it stands only some
// milliseconds later, and a button held on the window manager's frame is reported to no
// window of ours. Elsewhere, Qt's own knowledge.
struct PointerOnWindow {
    QPoint pos;                // screen coordinates
    bool overWindow = false;   // over the window, with its frame and the bands around it where
                               // the window manager resizes it
    bool inClientArea = false; // over the window's own area
    bool buttonHeld = false;   // any mouse button, wherever it was pressed
};

PointerOnWindow ReadPointerOn(QWidget* window);
