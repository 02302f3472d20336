#pragma once

#include "platform/TColor.h"

class QWidget;

// A control's parent as the kit sees it. Controls placed on a form live in the form's
// client area (the widget below its menu bar), but their parent is the form itself.
QWidget* ParentControl(const QWidget* control);

// Puts a control on a parent (a form, a panel). Qt hides a widget when it changes parent;
// a control that was never hidden on purpose stays visible, as controls are by default, and
// keeps its size: Qt's fitting to the size hint at the first show does not apply to it.
void SetParentControl(QWidget* control, QWidget* parent);

// The colour of the panel or form a control sits on; otherwise, when it sits on neither.
TColor ParentColor(const QWidget* control, TColor otherwise);
