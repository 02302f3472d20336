#pragma once

#include "platform/ComponentClasses.h"
#include "platform/Events.h"
#include "platform/FontChangeWhenShown.h"
#include "platform/TComponent.h"

#include <QComboBox>

// A drop-down list. OnChange follows the user's choice only: a handler that sets
// ItemIndex raises nothing.
class TComboBox : public FontChangeWhenShown<QComboBox>, public TComponent {
    Q_OBJECT
    Q_PROPERTY(QRect Bounds READ geometry WRITE setGeometry)
    Q_PROPERTY(QStringList Items READ Items WRITE SetItems)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)

public:
    explicit TComboBox(TComponent* owner);

    QStringList Items() const;
    // Replaces the list; Qt chooses the first entry of a list that was empty.
    void SetItems(const QStringList& items);

    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index) { setCurrentIndex(index); }

    TNotifyEvent OnChange;
    TEventSlot EventByName(QStringView name) override;
};

QX_REGISTER_COMPONENT_CLASS(TComboBox)
