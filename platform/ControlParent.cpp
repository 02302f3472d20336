#include "ControlParent.h"

#include "TForm.h"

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
    if (parent && !hiddenOnPurpose)
        control->show();
}
