#pragma once

#include "platform/TButton.h"
#include "platform/TListBox.h"

#include <QWidget>
#include <functional>

// One calibration display of a board description. Each field reads the variable in which
// the description keeps a control, at every use, so the control may change or go; an
// empty field or variable stands for no control.
struct TCalibDisplay {
    // Item n shows channel n's result.
    std::function<TListBox*()> ResultList;
    // Turned back into a Start button when a run ends.
    std::function<TButton*()> RunButton;
    // Hidden when a pass begins to read the channels.
    std::function<QWidget*()> HiddenControl;
};

// A field of a calibration display that reads the given variable.
template <class Control>
std::function<Control*()> ControlIn(Control* const& variable)
{
    return [&variable] { return variable; };
}
