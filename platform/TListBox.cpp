#include "platform/TListBox.h"

#include <stdexcept>
#include <string>

TListBox::TListBox(TComponent* owner)
    : TComponent(owner)
{
}

QStringList TListBox::Items() const
{
    QStringList items;
    for (int index = 0; index < count(); ++index)
        items << item(index)->text();
    return items;
}

void TListBox::SetItems(const QStringList& items)
{
    clear();
    addItems(items);
}

void TListBox::SetItem(int index, const QString& text)
{
    QListWidgetItem* existing = item(index);
    if (!existing)
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
    existing->setText(text);
}
