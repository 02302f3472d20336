#include "platform/TEdit.h"

#include "platform/Contrast.h"
#include "platform/ControlParent.h"
#include "platform/ExceptionGuard.h"
#include "platform/FollowPalette.h"

#include <QGuiApplication>

TEdit::TEdit(TComponent* owner)
    : TComponent(owner)
{
    connect(this, &QLineEdit::textChanged, this, [this] { Guarded([this] { Fire(OnChange, this); }); });
    FollowPalette(this, [this] { ApplyColor(); });
}

TEventSlot TEdit::EventByName(QStringView name)
{
    if (name == u"OnChange")
        return OnChange;
    return TComponent::EventByName(name);
}

TColor TEdit::Color() const
{
    return parentColor_ ? ::ParentColor(this, color_) : color_;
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

// The text keeps to the desktop's text colour as long as it reads on the box's colour.
void TEdit::ApplyColor()
{
    const QColor base = ToQColor(Color());
    SetPaletteColor(this, QPalette::Base, base);
    SetPaletteColor(this, QPalette::Text, ReadableOn(QGuiApplication::palette().color(QPalette::Text), base));
}
