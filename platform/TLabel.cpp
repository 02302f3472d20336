#include "TLabel.h"

#include "TAnchors.h"

#include <QEvent>

TLabel::TLabel(TComponent* owner)
    : TComponent(owner)
{
    setAutoFillBackground(true);
    setTextFormat(Qt::PlainText);
}

void TLabel::SetCaption(const QString& caption)
{
    setText(caption);
    Realign();
}

void TLabel::SetFontColor(TColor color)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, ToQColor(color));
    setPalette(palette);
}

void TLabel::SetAlign(TAlign align)
{
    align_ = align;
    Realign();
}

// After QLabel has seen the new font, so that its size hint is the new font's.
void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        Realign();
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
