#pragma once

#include "tools/cardfacts/CardFile.h"

// The C++ of a card's main window that its description gives: the class named by the
// description's first entry (TMainForm), over the generic main window (TCardForm.h), with a
// field for each component the description names, bound by name; its constructor reads the
// description and gives the generic window its rows' parts (AddressRow.h, OneOfRow.h, one
// one-of row for each of the facts'); DescribedHandlers binds each handler the description
// names: to a row's behaviour where a row's part names it, to the window's method of that name
// otherwise. The source also defines CreateCardWindow (CardWindow.h).
struct WindowSource {
    QByteArray header;
    QByteArray source;
};

// Throws the description's fault (DescriptionFault.h) where a row's part binds no handler the
// row keeps it in step by, one handler serves two of its parts, or the description lacks a part
// the generic window works with (its one board image and supporter, the item that checks this
// machine's ports).
WindowSource WriteWindowSource(const CardFile& card, const std::vector<DescriptionEntry>& entries);
