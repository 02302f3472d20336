#pragma once

#include "CardFacts.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// Index 0 is jumper A3, index 6 is jumper A9; true means the jumper is fitted.
using BaseJumperStates = std::array<bool, kBaseJumperCount>;
// Index k is jumper CHk; true means the jumper is fitted.
using ChannelJumperArray = std::array<bool, kChannelJumperCount>;

struct DecodedBaseAddress {
    quint32 value;            // the number typed, all 32 bits of it
    quint32 address;          // always within kBaseAddressMask
    QString feedback;         // empty when the text already names the address the card will use
    BaseJumperStates closed;
};

// 0-9, A-F and a-f, and no other script's digits.
bool IsHexDigit(QChar c);
// Plain hexadecimal: not empty, any number of leading zeros, then at most maxDigits of 0-9, A-F
// and a-f (maxDigits is 16 at most); nullopt for anything else.
std::optional<quint64> HexNumber(QStringView text, qsizetype maxDigits);
// Upper-case hexadecimal digits, no leading zeros, at least one digit: the way addresses are written.
QString Hex(quint32 value);
// Returns nullopt unless text is plain hexadecimal that fits in 32 bits.
std::optional<DecodedBaseAddress> DecodeBaseAddress(QStringView text);
QString EncodeBaseAddress(const BaseJumperStates& closed);
// itemIndex is the selected channel 0..7, or -1 for none (every jumper open).
ChannelJumperArray ChannelJumperStates(int itemIndex);
