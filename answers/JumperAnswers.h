#pragma once

#include "answers/BaseAddressView.h"
#include "jumpers/CardFacts.h"

#include <QJsonObject>
#include <QString>

#include <vector>

// One answer of the command line, as lines for people and as an object for scripts.
struct JumperAnswer {
    QString text;
    QJsonObject json;
};

// "fitted" or "open": how the answers name a jumper's state.
QString JumperState(bool closed);
// "fit a jumper cap" or "leave open": what a person at the card does with the jumper.
QString JumperInstruction(bool closed);
// "A4: fit a jumper cap", for a jumper named name.
QString JumperHint(const QString& name, bool closed);

// "A3 to A9"
QString JumperNames(const JumperRow& row);

// The jumpers in the card's order, one a line: "A3 fitted".
QString JumperLines(const JumperRow& row, const std::vector<bool>& closed);

// The base jumpers for an address typed as in the window's box, and the known ranges it overlaps.
JumperAnswer AddressAnswer(const CardFacts& card, const BaseAddressView& view);
// The address that a set of fitted base jumpers gives, as the window's box would show it.
JumperAnswer JumpersAnswer(const CardFacts& card, const BaseAddressView& view);
// The base addresses whose ports overlap none of the known ranges, in ascending order: as runs in
// the text, and in the JSON both as runs and one by one.
JumperAnswer FreeAnswer(const CardFacts& card, const std::vector<quint32>& free);
// "channel 7 is reserved for the card's temperature sensor", for an entry the card takes itself
// (one of its row's reserved ones), named by the row's option word; empty for any other.
QString OneOfReservation(const OneOfFacts& row, int number);
// number is one the row holds. A reserved entry is answered all the same, with its reservation
// as a warning; the JSON names the entry by the row's option: {"channel": 7, ...}.
JumperAnswer OneOfAnswer(const OneOfFacts& row, int number);
