#include "platform/TComboBox.h"

#include "platform/ExceptionGuard.h"

TComboBox::TComboBox(TComponent* owner)
    : TComponent(owner)
{
    connect(this, &QComboBox::activated, this, [this] { Guarded([this] { Fire(OnChange, this); }); });
}

QStringList TComboBox::Items() const
{
    QStringList items;
    for (int index = 0; index < count(); ++index)
        items << itemText(index);
    return items;
}

void TComboBox::SetItems(const QStringList& items)
{
    clear();
    addItems(items);
}

TEventSlot TComboBox::EventByName(QStringView name)
{
    if (name == u"OnChange")
        return OnChange;
    return TComponent::EventByName(name);
}
