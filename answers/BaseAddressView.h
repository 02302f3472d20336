#pragma once

#include "jumpers/JumperLogic.h"
#include "ports/IoportsFile.h"
#include "ports/PortRanges.h"

#include <QString>

#include <optional>
#include <vector>

// A label's words: what it shows, and its tool tip, which is also its accessible description.
struct LabelWords {
    QString caption;
    QString tip;
};

// Everything said about one typed base address, worked out once, for the window around the box
// and for the command line's answers alike:
// - the box's tool tip says why its text is not an address, or else which commonly used or
//   claimed ports the card's ports would overlap, the nearest free addresses, and why the
//   machine's own ports could not be checked, if they could not;
// - the "Actual:" note shows the address the card takes when it is not the one typed, and its
//   tool tip explains why;
// - the overlap line says in short what its tool tip, the box's, says in full.
// For a text that is no address the box's tool tip says why, and the overlap line, in words
// seen without hovering, that the box holds no address and the jumpers show the last one: the
// note and the jumpers go on showing that last address.
struct BaseAddressView {
    std::optional<DecodedBaseAddress> decoded;
    QString boxTip;
    LabelWords actual;
    LabelWords overlap;
    // Every known range that the card's ports would overlap, in the order of KnownPortRanges.
    std::vector<PortRange> overlaps;
    // The whole overlap in one line: "ports 3F8-3FF overlap COM1 (3F8-3FF)"; empty without one.
    QString overlapSentence;
    // The panel's lines of whose ports were checked, while they are another machine's, "For
    // bench-pc.txt", and of the nearest free addresses while the address overlaps, "Free: 3E0
    // below, 300 above"; each empty when it has nothing to say. portsTip says both in full.
    QString listingLine;
    QString freeLine;
    QString portsTip;
    // Which ports the address was checked against, in one line, for what is kept of it.
    QString checkedSentence;
};

// The view of the base-address box holding text, on a machine that claims machine's ports.
BaseAddressView ViewBaseAddress(const CardFacts& card, const QString& text, const MachinePortClaims& machine);
// The view of an address decoded already: the command line decodes its value before it reads
// any port claims.
BaseAddressView ViewDecodedAddress(const CardFacts& card, const DecodedBaseAddress& decoded, const MachinePortClaims& machine);
