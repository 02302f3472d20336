#include "TComboBox.h"

#include "ExceptionGuard.h"

TComboBox::TComboBox(TComponent* owner)
    : TComponent(owner)
{
    connect(this, &QComboBox::activated, this, [this] { Guarded([this] { Fire(OnChange, this); }); });
}
