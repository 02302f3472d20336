#pragma once

#include "platform/ControlParent.h"
#include "platform/TForm.h"

#include <QFont>
#include <QRect>

// The pieces the supporter's windows are made of, shared so that they look alike.
namespace SupportWindow {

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

} // namespace SupportWindow
