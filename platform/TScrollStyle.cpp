#include "platform/TScrollStyle.h"

#include <QAbstractScrollArea>

void ApplyScrollBars(QAbstractScrollArea* box, TScrollStyle style)
{
    const auto policy = [](bool shown) { return shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff; };
    box->setHorizontalScrollBarPolicy(policy(style == ssHorizontal || style == ssBoth));
    box->setVerticalScrollBarPolicy(policy(style == ssVertical || style == ssBoth));
}
