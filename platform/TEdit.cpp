#include "TEdit.h"

#include "ControlParent.h"
#include "ExceptionGuard.h"
#include "TCustomPanel.h"
#include "TForm.h"

TEdit::TEdit(TComponent* owner)
    : TComponent(owner)
{
    connect(this, &QLineEdit::textChanged, this, [this] { Guarded([this] { Fire(OnChange, this); }); });
}

TEventSlot TEdit::EventByName(QStringView name)
{
    if (name == u"OnChange")
        return OnChange;
    return TComponent::EventByName(name);
}

TColor TEdit::Color() const
{
    if (!parentColor_)
        return color_;
    const QWidget* parent = ParentControl(this);
    if (auto* panel = dynamic_cast<const TCustomPanel*>(parent))
        return panel->Color();
    if (auto* form = dynamic_cast<const TForm*>(parent))
        return form->Color();
    return color_;
}

void TEdit::SetColor(TColor color)
{
    color_ = color;
    parentColor_ = false;
    ApplyColor();
}

void TEdit::SetParentColor(bool parentColor)
{
    parentColor_ = parentColor;
    ApplyColor();
}

void TEdit::ApplyColor()
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, ToQColor(Color()));
    setPalette(palette);
}
