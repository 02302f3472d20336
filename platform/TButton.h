#pragma once

#include "platform/ComponentClasses.h"
#include "platform/Events.h"
#include "platform/TComponent.h"

#include <QPushButton>

class QShortcut;

// A push button; OnClick follows a click, or Space while it has the focus. The window's
// default button is also pressed by Enter, its cancel button by Esc, wherever the focus is.
class TButton : public QPushButton, public TComponent {
    Q_OBJECT
    Q_PROPERTY(QRect Bounds READ geometry WRITE setGeometry)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit TButton(TComponent* owner);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }

    bool Default() const { return enterKeys_.first != nullptr; }
    void SetDefault(bool isDefault);
    bool Cancel() const { return escapeKey_ != nullptr; }
    void SetCancel(bool cancel);

    TNotifyEvent OnClick;
    TEventSlot EventByName(QStringView name) override;

private:
    QShortcut* PressedBy(Qt::Key key);

    std::pair<QShortcut*, QShortcut*> enterKeys_{};
    QShortcut* escapeKey_ = nullptr;
};

QX_REGISTER_COMPONENT_CLASS(TButton)
