#pragma once

#include "setupctrls/THighlightType.h"

#include <QString>

class TMainMenu;
class TMenuItem;

// The main menu's kind menus: "&Options", "&Settings" and "&Calibration", one for each kind of
// highlight, each holding an item for every group of highlights of its kind, captioned with
// the group's title.

// The kind menu of the kind, made and put in its place on the menu bar when there is none:
// before the first of the kind menus and Help that follow it, or at the bar's end.
TMenuItem* MakeKindMenu(TMainMenu& menu, THighlightType type);
// The item captioned title in any kind menu of the kind, so that every twin finds its group's.
TMenuItem* KindMenuItem(TMainMenu& menu, THighlightType type, const QString& title);
// The first item of menu whose caption is exactly caption, ampersands included, or null.
TMenuItem* ItemCaptioned(const TMenuItem& menu, const QString& caption);
