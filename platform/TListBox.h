#pragma once

#include "platform/TComponent.h"

#include <QListWidget>
#include <QStringList>

// A list of lines of text, one item each.
class TListBox : public QListWidget, public TComponent {
public:
    explicit TListBox(TComponent* owner);

    QStringList Items() const;
    void SetItems(const QStringList& items);
    // Replaces the text of an existing item.
    void SetItem(int index, const QString& text);
};
