#include "TMemo.h"

TMemo::TMemo(TComponent* owner)
    : TComponent(owner)
{
}

QStringList TMemo::Lines() const
{
    return toPlainText().split(QLatin1Char('\n'));
}

void TMemo::SetLines(const QStringList& lines)
{
    setPlainText(lines.join(QLatin1Char('\n')));
}

void TMemo::changeEvent(QEvent* event)
{
    if (!fontChange_.Postpone(*this, *event))
        QPlainTextEdit::changeEvent(event);
}

void TMemo::showEvent(QShowEvent* event)
{
    fontChange_.Deliver([this](QEvent* change) { QPlainTextEdit::changeEvent(change); });
    QPlainTextEdit::showEvent(event);
}
