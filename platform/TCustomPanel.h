#pragma once

#include "TControl.h"

// A windowed control that holds other controls and paints its background in Color.
class TCustomPanel : public TControl {
public:
    explicit TCustomPanel(TComponent* owner);

    TColor Color() const { return color_; }
    void SetColor(TColor color);

    // Raised when the focus moves into the panel, or a control on it, from outside the panel.
    TNotifyEvent OnEnter;

protected:
    void Paint() override;

private:
    void ApplyColor();
    void FocusChanged(QWidget* old, QWidget* now);

    TColor color_ = clBtnFace;
};
