#include "platform/ControlParent.h"

#include "platform/TCustomPanel.h"
#include "platform/TForm.h"

QWidget* ParentControl(const QWidget* control)
{
    QWidget* parent = control->parentWidget();
    if (!parent)
        return nullptr;
    if (auto* form = dynamic_cast<TForm*>(parent->parentWidget()); form && form->ClientArea() == parent)
        return form;
    return parent;
}

void SetParentControl(QWidget* control, QWidget* parent)
{
    const bool hiddenOnPurpose = control->testAttribute(Qt::WA_WState_ExplicitShowHide) && control->isHidden();
    if (auto* form = dynamic_cast<TForm*>(parent))
        parent = form->ClientArea();
    control->setParent(parent);
    if (!parent || hiddenOnPurpose)
        return;
    // A control is as large as it was made: shown without ever being resized, Qt would fit
    // the widget to its size hint, laying out its text, only for the control's own bounds,
    // which usually come next, to replace that size.
    if (!control->testAttribute(Qt::WA_Resized))
        control->resize(control->size());
    control->show();
}

TColor ParentColor(const QWidget* control, TColor otherwise)
{
    const QWidget* parent = ParentControl(control);
    if (auto* panel = dynamic_cast<const TCustomPanel*>(parent))
        return panel->Color();
    if (auto* form = dynamic_cast<const TForm*>(parent))
        return form->Color();
    return otherwise;
}
