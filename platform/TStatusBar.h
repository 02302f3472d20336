#pragma once

#include "platform/TComponent.h"

#include <QStatusBar>

class QLabel;

// A status bar along a window's bottom edge, made of status panels; in a sizeable window
// it carries the size grip.
class TStatusBar : public QStatusBar, public TComponent {
public:
    explicit TStatusBar(TComponent* owner);

    // A panel without a bevel, stretched over the free width.
    QLabel* AddPanel();
    int PanelCount() const { return panels_; }

private:
    int panels_ = 0;
};
