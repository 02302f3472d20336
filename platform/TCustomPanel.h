#pragma once

#include "platform/TControl.h"

#include <QPointer>

// A windowed control that holds other controls and paints its background in Color.
class TCustomPanel : public TControl {
    Q_OBJECT
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)

public:
    explicit TCustomPanel(TComponent* owner);
    ~TCustomPanel() override;

    TColor Color() const { return color_; }
    void SetColor(TColor color);

    // Raised when the focus moves into the panel, or a control on it, from outside the panel.
    TNotifyEvent OnEnter;
    TEventSlot EventByName(QStringView name) override;

protected:
    void Paint() override;

private:
    void ApplyColor();
    void FocusChanged(QWidget* old, QWidget* now);

    TColor color_ = clBtnFace;
    QMetaObject::Connection focusWatch_;
    // The last control of this panel's window that had the focus.
    QPointer<QWidget> lastFocus_;
};
