#pragma once

#include "jumpers/CardFacts.h"

#include <QString>
#include <QStringView>

#include <vector>
#include <optional>

// Index 0 is the address row's first jumper (A3), one for each of its jumpers; true means the
// jumper is fitted.
using BaseJumperStates = std::vector<bool>;
// Index k is a one-of row's k-th jumper (CH0 of CH0..CH7, IRQ3 of IRQ3..IRQ7); true means the
// jumper is fitted.
using OneOfJumperStates = std::vector<bool>;

struct DecodedBaseAddress {
    quint32 value;            // the number typed, all 32 bits of it
    quint32 address;          // always within the card's BaseAddressMask()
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
// An address the card can take, for texts that give one as an example: the bit of every other
// jumper of the address row set, from its lowest; "2A8" for a row A3 to A9.
QString ExampleAddress(const CardFacts& card);
// Jumpers of a row, for texts that give a list as an example: its first, third and last; "A3,A5,A9".
QString ExampleJumperList(const JumperRow& row);
// Returns nullopt unless text is plain hexadecimal that fits in 32 bits.
std::optional<DecodedBaseAddress> DecodeBaseAddress(const CardFacts& card, QStringView text);
QString EncodeBaseAddress(const CardFacts& card, const BaseJumperStates& closed);
// The jumper of entry number fitted, every other open; every one open for a number the row does
// not hold (OneOfFacts::kNoEntry).
OneOfJumperStates OneOfStates(const OneOfFacts& row, int number);
// The entry whose jumper alone is fitted; OneOfFacts::kNoEntry for none or more than one.
int FittedEntry(const OneOfFacts& row, const OneOfJumperStates& closed);
