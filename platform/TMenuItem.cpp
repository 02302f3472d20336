#include "platform/TMenuItem.h"

#include "platform/ExceptionGuard.h"
#include "platform/TMainMenu.h"

#include <QAction>
#include <QMenu>
#include <algorithm>

TMenuItem::TMenuItem(TComponent* owner)
    : TComponent(owner)
    , action_(new QAction)
{
    // Qt flips a checkable action before it reports the trigger; the item's own state
    // is the one that counts, so put it back before the click is handled.
    QObject::connect(action_, &QAction::triggered, [this] {
        action_->setChecked(checked_);
        Guarded([this] { Click(); });
    });
}

TMenuItem::~TMenuItem()
{
    for (TMenuItem* item : items_)
        item->parent_ = nullptr;
    if (parent_)
        parent_->Remove(this);
    delete action_;
    delete submenu_;
}

QString TMenuItem::Caption() const
{
    return caption_;
}

// A separator keeps its caption but shows no text: styles draw a separator's text beside
// its line, as the title of a section.
void TMenuItem::SetCaption(const QString& caption)
{
    caption_ = caption;
    const bool separator = caption == u"-";
    action_->setSeparator(separator);
    action_->setText(separator ? QString() : caption);
}

QString TMenuItem::ShortCut() const
{
    return action_->shortcut().toString(QKeySequence::PortableText);
}

// The popups and the supporter's windows are tool windows of one program, so a menu command's
// key works while any of them is active, not only the main window.
void TMenuItem::SetShortCut(const QString& keys)
{
    action_->setShortcut(QKeySequence(keys, QKeySequence::PortableText));
    action_->setShortcutContext(Qt::ApplicationShortcut);
}

void TMenuItem::SetChecked(bool checked)
{
    checked_ = checked;
    action_->setCheckable(checked);
    action_->setChecked(checked);
}

void TMenuItem::Click()
{
    Fire(OnClick, this);
}

TEventSlot TMenuItem::EventByName(QStringView name)
{
    if (name == u"OnClick")
        return OnClick;
    return TComponent::EventByName(name);
}

bool TMenuItem::SetParentComponent(TComponent* parent)
{
    if (auto* menu = dynamic_cast<TMainMenu*>(parent))
        menu->Items()->Add(this);
    else if (auto* item = dynamic_cast<TMenuItem*>(parent))
        item->Add(this);
    else
        return false;
    return true;
}

void TMenuItem::Insert(int index, TMenuItem* item)
{
    if (item->parent_)
        item->parent_->Remove(item);
    index = std::clamp(index, 0, Count());
    QAction* before = index < Count() ? items_[std::size_t(index)]->action_ : nullptr;
    items_.insert(items_.begin() + index, item);
    item->parent_ = this;
    if (bar_ && !item->submenu_) {
        item->submenu_ = new QMenu;
        item->action_->setMenu(item->submenu_.data());
    }
    Host()->insertAction(before, item->action_);
}

void TMenuItem::Remove(TMenuItem* item)
{
    items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end());
    item->parent_ = nullptr;
    if (QWidget* host = bar_ ? bar_.data() : submenu_.data())
        host->removeAction(item->action_);
}

QWidget* TMenuItem::Host()
{
    if (bar_)
        return bar_;
    if (!submenu_) {
        submenu_ = new QMenu;
        action_->setMenu(submenu_.data());
    }
    return submenu_;
}
