#include "TButton.h"

#include "ExceptionGuard.h"

TButton::TButton(TComponent* owner)
    : TComponent(owner)
{
    connect(this, &QPushButton::clicked, this, [this] { Guarded([this] { Fire(OnClick, this); }); });
}
