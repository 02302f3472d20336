// The highlight's item in the kind menu of its kind, its check mark, what its title turns
// into, and the rule that links a radio panel to one group of highlights.
#include "setupctrls/TBoardHighlight.h"

#include "platform/ControlParent.h"
#include "platform/MessageBox.h"
#include "platform/TMainMenu.h"
#include "platform/TMenuItem.h"
#include "setupctrls/Identifiers.h"

#include <QPointer>
#include <algorithm>
#include <vector>

namespace {

struct KindMenuRow {
    const char* caption;
    const char* stem;
    // The kind menu goes before the first of these on the menu bar, or at its end.
    QStringList before;
};

const KindMenuRow& KindMenuOf(THighlightType type)
{
    static const KindMenuRow rows[] = {
        {"&Options", "Options", {"&Help"}},
        {"&Settings", "Settings", {"&Calibration", "&Options", "&Help"}},
        {"&Calibration", "Calibration", {"&Options", "&Help"}},
    };
    return rows[std::min<std::size_t>(type, std::size(rows) - 1)];
}

// The first item of menu whose caption is exactly caption, ampersands included.
TMenuItem* ItemCaptioned(const TMenuItem& menu, const QString& caption)
{
    for (int i = 0; i < menu.Count(); ++i)
        if (menu.Items(i)->Caption() == caption)
            return menu.Items(i);
    return nullptr;
}

// A title without a letter or underscore reduces to nothing, and a bare number is no name.
const QString kFallbackStem = QStringLiteral("Highlight");

} // namespace

void TBoardHighlight::SetTitle(const QString& title)
{
    if (title == title_)
        return;
    title_ = title;
    popupCaption_ = StripAmpersands(title);
    menuName_ = MakeIdentifier(title);
}

TMenuItem* TBoardHighlight::KindMenu() const
{
    if (!menu_)
        return nullptr;
    return ItemCaptioned(*menu_->Items(), QString::fromLatin1(KindMenuOf(highlightType_).caption));
}

// Every kind menu with the kind's caption is searched, so any twin finds the group's item.
TMenuItem* TBoardHighlight::OwnMenuItem() const
{
    if (!menu_)
        return nullptr;
    const QString caption = QString::fromLatin1(KindMenuOf(highlightType_).caption);
    TMenuItem* bar = menu_->Items();
    for (int i = 0; i < bar->Count(); ++i)
        if (bar->Items(i)->Caption() == caption)
            if (TMenuItem* item = ItemCaptioned(*bar->Items(i), title_))
                return item;
    return nullptr;
}

void TBoardHighlight::AddMenuItems()
{
    if (!menu_)
        return;
    TComponent* owner = menu_->Owner();
    TMenuItem* kindMenu = KindMenu();
    if (!kindMenu) {
        const KindMenuRow& row = KindMenuOf(highlightType_);
        kindMenu = new TMenuItem(owner);
        kindMenu->SetCaption(QString::fromLatin1(row.caption));
        kindMenu->SetName(UniqueComponentName(*owner, QString::fromLatin1(row.stem)));
        TMenuItem* bar = menu_->Items();
        int index = 0;
        while (index < bar->Count() && !row.before.contains(bar->Items(index)->Caption()))
            ++index;
        bar->Insert(index, kindMenu);
    } else if (ItemCaptioned(*kindMenu, title_)) {
        return;
    }
    if (title_.isEmpty())
        return;
    auto* item = new TMenuItem(owner);
    item->SetCaption(title_);
    item->SetName(UniqueComponentName(*owner, menuName_.isEmpty() ? kFallbackStem : menuName_));
    item->OnClick = [self = QPointer<TBoardHighlight>(this)](TComponent* sender) {
        if (self)
            self->MenuItemClick(sender);
    };
    kindMenu->Add(item);
}

void TBoardHighlight::CheckMenuItem(bool checked)
{
    if (TMenuItem* item = OwnMenuItem())
        item->SetChecked(checked);
}

// At run time the rule is silent; a form designer reports a taken panel and asks before it
// gives linked highlights the same panel.
void TBoardHighlight::SetRadioPanel(TRadioPanel* panel)
{
    if (panel == radioPanel_)
        return;
    if (!panel) {
        radioPanel_ = nullptr;
        return;
    }
    const QWidget* parent = ParentControl(this);
    std::vector<TBoardHighlight*> others;
    if (parent)
        for (QObject* child : parent->children())
            if (auto* other = dynamic_cast<TBoardHighlight*>(child); other != this && IsExactly<TBoardHighlight>(other))
                others.push_back(other);
    // Linked highlights are those of the same title and kind, the twins' rule under any parent.
    const auto holder = std::ranges::find_if(others, [&](const TBoardHighlight* other) {
        return other->RadioPanel() == panel && !IsTwinOf(other);
    });
    if (holder != others.end()) {
        if (const auto* designed = dynamic_cast<const TComponent*>(parent); designed && designed->IsDesigning())
            MessageDlg(panel->Name() + " has already been assigned to " + (*holder)->Name() + ".", mtError, mbOK);
        return;
    }
    radioPanel_ = panel;
    if (!IsDesigning() || IsLoading())
        return;
    for (TBoardHighlight* other : others)
        if (IsTwinOf(other) && other->RadioPanel() != panel
            && MessageDlg(Name() + "'s RadioPanel property changed. Synchronize linked component " + other->Name() + "?",
                          mtConfirmation, mbYes | mbNo) == mrYes)
            other->AssignRadioPanel(panel);
}

void TBoardHighlight::AssignRadioPanel(TRadioPanel* panel)
{
    if (panel != radioPanel_)
        radioPanel_ = panel;
}
