#pragma once

#include "platform/ComponentClasses.h"
#include "platform/TComponent.h"

#include <QListWidget>
#include <QStringList>

// A list of lines of text, one item each.
class TListBox : public QListWidget, public TComponent {
    Q_OBJECT
    Q_PROPERTY(QRect Bounds READ geometry WRITE setGeometry)
    Q_PROPERTY(QStringList Items READ Items WRITE SetItems)

public:
    explicit TListBox(TComponent* owner);

    QStringList Items() const;
    void SetItems(const QStringList& items);
    // Replaces the text of an existing item.
    void SetItem(int index, const QString& text);
};

QX_REGISTER_COMPONENT_CLASS(TListBox)
