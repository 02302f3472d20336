#pragma once

#include "ControlParent.h"
#include "Events.h"
#include "TButton.h"
#include "TForm.h"
#include "TMemo.h"

#include <QFont>
#include <QRect>

// The pieces the supporter's windows are made of, shared so that they look alike.
namespace SupportWindow {

constexpr int kCloseButtonWidth = 73;
constexpr int kButtonHeight = 25;
// Every window's button row starts here, below its text.
constexpr int kButtonTop = 105;

QFont Font(const char* family, int points, bool bold = false);

template <class Control>
Control* Make(TForm* form, const char* name, QRect bounds)
{
    auto* control = new Control(form);
    control->SetName(QString::fromLatin1(name));
    control->setGeometry(bounds);
    SetParentControl(control, form);
    return control;
}

// A window's Close button is the control that has the focus when the window opens.
TButton* MakeCloseButton(TForm* form, int left, TNotifyEvent onClick);

// A box that shows a text the user reads but does not change.
void MakeReadOnly(TMemo* memo);

} // namespace SupportWindow
