#pragma once

#include "answers/BaseAddressView.h"

#include <QString>

#include <vector>

class CardWindow;
struct CardFacts;

// The jumper settings as the window shows them, for keeping outside it.
struct ShownSettings {
    const CardFacts* card = nullptr; // the window's; outlives the settings
    QString cardName;
    QString typedAddress; // the base-address box's text, whether or not it is an address
    BaseAddressView addressView; // what the window says of that text, on this machine
    BaseJumperStates baseJumpers;
    // For each of the card's one-of rows, which of its jumpers are fitted.
    std::vector<std::vector<bool>> oneOfJumpers;
};

ShownSettings ReadShownSettings(const CardWindow& window);

// Why the settings shown cannot leave the window: while the base-address box holds no address,
// its jumpers still show the last address it held, which is no answer to what the box says.
// "the Base Address box holds no address: \"3G0\" is not hexadecimal; give ...", in lower case
// to follow a colon; empty while it holds an address. Whatever writes the settings down asks it first.
QString NoAddressReason(const ShownSettings& settings);

// "2A8"; "2A9 as typed, set as 2A8". For settings whose box holds an address.
QString BaseAddressText(const ShownSettings& settings);
// The entry of the card's one-of row of that index whose jumper alone is fitted, or -1.
int ShownEntry(const ShownSettings& settings, std::size_t row);
// "5", or "none" when no single jumper of the row is fitted.
QString EntryText(const ShownSettings& settings, std::size_t row);
// What the card itself uses the row's shown entry for ("channel 7 is reserved for ..."), or empty.
QString ShownReservation(const ShownSettings& settings, std::size_t row);
// "QX-7700 jumper settings"
QString SettingsTitle(const ShownSettings& settings);

// The settings as plain text, one fact a line, in the words of the command line's answers; or,
// while the box holds no address, one line that says so.
QString SettingsText(const ShownSettings& settings);
