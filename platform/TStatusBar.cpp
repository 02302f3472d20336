#include "platform/TStatusBar.h"

#include <QLabel>

TStatusBar::TStatusBar(TComponent* owner)
    : TComponent(owner)
{
}

QLabel* TStatusBar::AddPanel()
{
    auto* panel = new QLabel(this);
    panel->setFrameShape(QFrame::NoFrame);
    addWidget(panel, 1);
    // Qt sizes a status bar to its font; the kit gives it its own height.
    setMinimumHeight(0);
    ++panels_;
    return panel;
}
