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
