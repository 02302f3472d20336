#pragma once

#include "Events.h"
#include "TComponent.h"

#include <QComboBox>

// A drop-down list. OnChange follows the user's choice only: a handler that sets
// ItemIndex raises nothing.
class TComboBox : public QComboBox, public TComponent {
public:
    explicit TComboBox(TComponent* owner);

    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index) { setCurrentIndex(index); }

    TNotifyEvent OnChange;
};
