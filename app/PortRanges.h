#pragma once

#include <QString>
#include <QtGlobal>

#include <span>
#include <vector>

// The card answers at the eight I/O ports from its base address.
inline constexpr quint32 kCardPortCount = 8;
// The highest base address the card can take, and so its highest port is kHighestBase + 7.
inline constexpr quint32 kHighestBase = 0x3F8;

struct PortRange {
    quint64 first;
    quint64 last; // inclusive
    QString name;
    // Claimed by a driver on the machine the card goes into, rather than commonly used.
    bool claimedHere = false;
};

// The I/O port ranges that PC/AT-compatible and PC/104 machines commonly use, by first port.
std::span<const PortRange> CommonPortRanges();

// The common ranges, then those claimed on the machine: everything known to be taken.
std::vector<PortRange> KnownPortRanges(std::span<const PortRange> claimed);

// The entries of table that share at least one port with the card's block at base, in table order.
std::vector<PortRange> OverlappingPortRanges(quint32 base, std::span<const PortRange> table = CommonPortRanges());

// Upper-case hexadecimal without leading zeros, as addresses are written here; ports may exceed 32 bits.
QString PortText(quint64 port);
// "3F8-3FF"
QString PortSpanText(quint64 first, quint64 last);

// "ports 3F8-3FF overlap COM1 (3F8-3FF)", naming every overlapped range, those claimed on the machine
// last and said to be; empty when there is none.
QString PortOverlapSentence(quint32 base, std::span<const PortRange> overlaps);
