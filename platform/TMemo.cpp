#include "TMemo.h"

#include <utility>

TMemo::TMemo(TComponent* owner)
    : TComponent(owner)
{
}

QStringList TMemo::Lines() const
{
    return (textWhenShown_ ? *textWhenShown_ : toPlainText()).split(QLatin1Char('\n'));
}

void TMemo::SetLines(const QStringList& lines)
{
    const QString text = lines.join(QLatin1Char('\n'));
    if (isVisible())
        setPlainText(text);
    else
        textWhenShown_ = text;
}

// The text is laid out once, in the font the memo shows it in.
void TMemo::showEvent(QShowEvent* event)
{
    TakeFontChange();
    if (const std::optional<QString> text = std::exchange(textWhenShown_, std::nullopt))
        setPlainText(*text);
    FontChangeWhenShown::showEvent(event);
}
