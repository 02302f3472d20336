#pragma once

#include "platform/TControl.h"

// A control without a window of its own: Qt paints it after its parent, so whatever it
// leaves unpainted shows the parent's picture.
class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* owner)
        : TControl(owner)
    {
    }
};
