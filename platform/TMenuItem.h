#pragma once

#include "platform/ComponentClasses.h"
#include "platform/Events.h"
#include "platform/TComponent.h"

#include <QMenu>
#include <QPointer>
#include <QString>
#include <vector>

class QAction;
class QWidget;

// One entry of a menu. An item with items of its own opens a submenu; the items of a main
// menu's root stand on the menu bar.
class TMenuItem : public QObject, public TComponent {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QString ShortCut READ ShortCut WRITE SetShortCut)

public:
    explicit TMenuItem(TComponent* owner);
    ~TMenuItem() override;

    QString Caption() const;
    // The caption "-" makes the item a separator line, which draws no text.
    void SetCaption(const QString& caption);

    // A key sequence in Qt's portable text form, such as "Ctrl+Shift+C"; it chooses the item
    // from any of the program's windows.
    QString ShortCut() const;
    void SetShortCut(const QString& keys);

    bool Checked() const { return checked_; }
    void SetChecked(bool checked);

    TNotifyEvent OnClick;
    void Click();

    TEventSlot EventByName(QStringView name) override;
    // An item sits on a main menu's bar or in another item's submenu.
    bool SetParentComponent(TComponent* parent) override;

    int Count() const { return int(items_.size()); }
    TMenuItem* Items(int index) const { return items_.at(std::size_t(index)); }
    TMenuItem* Parent() const { return parent_; }

    void Add(TMenuItem* item) { Insert(Count(), item); }
    void Insert(int index, TMenuItem* item);

    QAction* Action() const { return action_; }

private:
    friend class TMainMenu;
    void Remove(TMenuItem* item);
    QWidget* Host();

    QString caption_;
    QAction* action_;
    QPointer<QMenu> submenu_;
    QPointer<QWidget> bar_;
    TMenuItem* parent_ = nullptr;
    std::vector<TMenuItem*> items_;
    bool checked_ = false;
};

QX_REGISTER_COMPONENT_CLASS(TMenuItem)
