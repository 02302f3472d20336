#include "platform/TLabel.h"

#include "platform/Contrast.h"
#include "platform/ControlParent.h"
#include "platform/FollowPalette.h"
#include "platform/TAnchors.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

TLabel::TLabel(TComponent* owner)
    : TComponent(owner)
{
    setTextFormat(Qt::PlainText);
    IgnoreStyleSheetBackground(this);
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
    update();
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

// After QLabel has seen the new font, so that its size hint is the new font's.
void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        Realign();
}

// Both colours are read as the label paints: a system colour is the desktop's colour now, and
// a style sheet's text colour does not replace the label's own.
void TLabel::paintEvent(QPaintEvent*)
{
    const QColor background = ToQColor(Background());
    QPainter painter(this);
    if (!transparent_)
        painter.fillRect(rect(), background);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, ReadableOn(ToQColor(fontColor_), background));
    const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) | (wordWrap() ? Qt::TextWordWrap : 0);
    style()->drawItemText(&painter, contentsRect(), flags, palette, isEnabled(), text(), QPalette::WindowText);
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
