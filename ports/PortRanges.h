#pragma once

#include "jumpers/CardFacts.h"

#include <QString>

#include <span>
#include <vector>

struct PortRange {
    quint64 first;
    quint64 last; // inclusive
    QString name;
    // Where a driver's claim on the range was read, for people: "this machine's /proc/ioports" or
    // the listing's file; empty for a range that machines commonly use and no listing claims.
    QString claimedIn = {};
};

// The I/O port ranges that PC/AT-compatible and PC/104 machines commonly use, by first port.
std::span<const PortRange> CommonPortRanges();

// The common ranges, then those claimed on the machine: everything known to be taken. A claim on
// exactly a common range is that range, claimed: one range, not two.
std::vector<PortRange> KnownPortRanges(std::span<const PortRange> claimed);

// The entries of table that share at least one port with the card's block at base, in table order.
std::vector<PortRange> OverlappingPortRanges(const CardFacts& card, quint32 base, std::span<const PortRange> table = CommonPortRanges());

// Upper-case hexadecimal without leading zeros, as addresses are written here; ports may exceed 32 bits.
QString PortText(quint64 port);
// "3F8-3FF"
QString PortSpanText(quint64 first, quint64 last);

// "ports 3F8-3FF overlap COM1 (3F8-3FF)", naming every overlapped range, the claimed ones last and
// where they were claimed, "..., claimed in this machine's /proc/ioports"; empty when there is none.
QString PortOverlapSentence(const CardFacts& card, quint32 base, std::span<const PortRange> overlaps);
