#include "TLabel.h"

TLabel::TLabel(TComponent* owner)
    : TComponent(owner)
{
    setAutoFillBackground(true);
    setTextFormat(Qt::PlainText);
}
