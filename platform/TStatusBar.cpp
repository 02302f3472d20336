#include "TStatusBar.h"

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
    ++panels_;
    return panel;
}
