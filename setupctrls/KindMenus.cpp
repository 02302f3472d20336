#include "setupctrls/KindMenus.h"

#include "platform/TMainMenu.h"
#include "platform/TMenuItem.h"
#include "setupctrls/Identifiers.h"

#include <QStringList>

#include <algorithm>
#include <iterator>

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

// The first kind menu of the kind on the menu bar, or null.
TMenuItem* KindMenu(TMainMenu& menu, THighlightType type)
{
    return ItemCaptioned(*menu.Items(), QString::fromLatin1(KindMenuOf(type).caption));
}

} // namespace

TMenuItem* ItemCaptioned(const TMenuItem& menu, const QString& caption)
{
    for (int i = 0; i < menu.Count(); ++i)
        if (menu.Items(i)->Caption() == caption)
            return menu.Items(i);
    return nullptr;
}


TMenuItem* MakeKindMenu(TMainMenu& menu, THighlightType type)
{
    if (TMenuItem* existing = KindMenu(menu, type))
        return existing;
    const KindMenuRow& row = KindMenuOf(type);
    TComponent* owner = menu.Owner();
    auto* kindMenu = new TMenuItem(owner);
    kindMenu->SetCaption(QString::fromLatin1(row.caption));
    kindMenu->SetName(UniqueComponentName(*owner, QString::fromLatin1(row.stem)));
    TMenuItem* bar = menu.Items();
    int index = 0;
    while (index < bar->Count() && !row.before.contains(bar->Items(index)->Caption()))
        ++index;
    bar->Insert(index, kindMenu);
    return kindMenu;
}

TMenuItem* KindMenuItem(TMainMenu& menu, THighlightType type, const QString& title)
{
    const QString caption = QString::fromLatin1(KindMenuOf(type).caption);
    TMenuItem* bar = menu.Items();
    for (int i = 0; i < bar->Count(); ++i)
        if (bar->Items(i)->Caption() == caption)
            if (TMenuItem* item = ItemCaptioned(*bar->Items(i), title))
                return item;
    return nullptr;
}
