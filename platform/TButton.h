#pragma once

#include "Events.h"
#include "TComponent.h"

#include <QPushButton>

// A push button; OnClick follows a click, or Space while it has the focus.
class TButton : public QPushButton, public TComponent {
public:
    explicit TButton(TComponent* owner);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }

    TNotifyEvent OnClick;
};
