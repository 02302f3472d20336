#include "TComboBox.h"

TComboBox::TComboBox(TComponent* owner)
    : TComponent(owner)
{
    connect(this, &QComboBox::activated, this, [this] { Fire(OnChange, this); });
}
