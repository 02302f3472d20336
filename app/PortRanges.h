#pragma once

#include <QString>
#include <QtGlobal>

#include <span>
#include <vector>

// The card answers at the eight I/O ports from its base address.
inline constexpr quint32 kCardPortCount = 8;

struct PortRange {
    quint32 first;
    quint32 last; // inclusive
    const char* name;
};

// The I/O port ranges that PC/AT-compatible and PC/104 machines commonly use, by first port.
std::span<const PortRange> CommonPortRanges();

// The entries of table that share at least one port with the card's block at base, in table order.
std::vector<PortRange> OverlappingPortRanges(quint32 base, std::span<const PortRange> table = CommonPortRanges());

// "3F8-3FF"
QString PortSpanText(quint32 first, quint32 last);

// "ports 3F8-3FF overlap COM1 (3F8-3FF)", naming every overlapped range; empty when there is none.
QString PortOverlapSentence(quint32 base, std::span<const PortRange> overlaps);
