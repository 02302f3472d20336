#include "TLabel.h"

#include "Contrast.h"
#include "ControlParent.h"
#include "FollowPalette.h"
#include "TAnchors.h"

#include <QEvent>
#include <QPainter>

TLabel::TLabel(TComponent* owner)
    : TComponent(owner)
{
    setTextFormat(Qt::PlainText);
    FollowPalette(this, [this] { ApplyFontColor(); });
}

void TLabel::SetCaption(const QString& caption)
{
    setText(caption);
    Realign();
}

void TLabel::SetTransparent(bool transparent)
{
    transparent_ = transparent;
    update();
}

void TLabel::SetFontColor(TColor color)
{
    fontColor_ = color;
    ApplyFontColor();
}

void TLabel::SetAlign(TAlign align)
{
    align_ = align;
    Realign();
}

// A label stands on the colour of the panel or window it sits on, as the class library's
// controls do on any other parent.
TColor TLabel::Background() const
{
    return ParentColor(this, clBtnFace);
}

void TLabel::ApplyFontColor()
{
    SetPaletteColor(this, QPalette::WindowText, ReadableOn(ToQColor(fontColor_), ToQColor(Background())));
}

// A style sheet's background would be drawn before the label paints (Qt marks a label that a
// sheet gives a background at each polish); the label draws its parent's colour itself. On
// another parent the colour under the text is another one.
bool TLabel::event(QEvent* event)
{
    const bool handled = QLabel::event(event);
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        setAttribute(Qt::WA_StyledBackground, false);
    if (event->type() == QEvent::ParentChange)
        ApplyFontColor();
    return handled;
}

// After QLabel has seen the new font, so that its size hint is the new font's.
void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        Realign();
}

void TLabel::paintEvent(QPaintEvent* event)
{
    if (!transparent_)
        QPainter(this).fillRect(rect(), ToQColor(Background()));
    QLabel::paintEvent(event);
}

// Anchored anew at each change of height, so that the parent's next resize keeps it.
void TLabel::Realign()
{
    const QWidget* parent = parentWidget();
    if (align_ != alTop || !parent)
        return;
    setGeometry(0, 0, parent->width(), sizeHint().height());
    SetAnchors(this, akLeft | akTop | akRight);
}
