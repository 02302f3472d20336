#include "platform/TButton.h"

#include "platform/ExceptionGuard.h"

#include <QShortcut>

TButton::TButton(TComponent* owner)
    : TComponent(owner)
{
    connect(this, &QPushButton::clicked, this, [this] { Guarded([this] { Fire(OnClick, this); }); });
}

TEventSlot TButton::EventByName(QStringView name)
{
    if (name == u"OnClick")
        return OnClick;
    return TComponent::EventByName(name);
}

// Qt presses a default button only in a dialog; the kit's windows are plain ones, so the
// keys are shortcuts of the button's window, live while the button is visible and enabled.
QShortcut* TButton::PressedBy(Qt::Key key)
{
    auto* shortcut = new QShortcut(QKeySequence(key), this, nullptr, nullptr, Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this] {
        if (isEnabled())
            click();
    });
    return shortcut;
}

void TButton::SetDefault(bool isDefault)
{
    if (isDefault == Default())
        return;
    if (isDefault) {
        enterKeys_ = {PressedBy(Qt::Key_Return), PressedBy(Qt::Key_Enter)};
    } else {
        delete enterKeys_.first;
        delete enterKeys_.second;
        enterKeys_ = {};
    }
    setDefault(isDefault);
}

void TButton::SetCancel(bool cancel)
{
    if (cancel == Cancel())
        return;
    if (cancel) {
        escapeKey_ = PressedBy(Qt::Key_Escape);
    } else {
        delete escapeKey_;
        escapeKey_ = nullptr;
    }
}
