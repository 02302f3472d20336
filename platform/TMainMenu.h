#pragma once

#include "platform/ComponentClasses.h"
#include "platform/TComponent.h"
#include "platform/TMenuItem.h"

#include <QMenuBar>
#include <QPointer>

// A form's menu bar. Items() is the root whose items stand on the bar.
class TMainMenu : public QObject, public TComponent {
    Q_OBJECT

public:
    explicit TMainMenu(TComponent* owner);
    ~TMainMenu() override;

    TMenuItem* Items() { return &root_; }
    QMenuBar* MenuBar() const { return bar_; }

private:
    QPointer<QMenuBar> bar_;
    TMenuItem root_;
};

QX_REGISTER_COMPONENT_CLASS(TMainMenu)
