#pragma once

#include "tools/cardfacts/CardFile.h"

// The C++ of a card's main window that its description gives: the class named by the
// description's first entry (TMainForm) derives from the fields' struct (TMainFormFields),
// which holds a field for each component the description names and binds them by name; it
// defines BindRows, which gives its address row and channel row (addressRow_, channelRow_:
// AddressRow.h, OneOfRow.h) their parts, and DescribedHandlers, which binds each handler the
// description names: to a row's behaviour where a row's part names it, to the window's method
// of that name otherwise.
struct WindowSource {
    QByteArray header;
    QByteArray source;
};

// Throws the description's fault (DescriptionFault.h) where a row's part binds no handler the
// row keeps it in step by, or one handler serves two of its parts.
WindowSource WriteWindowSource(const CardFile& card, const std::vector<DescriptionEntry>& entries);
