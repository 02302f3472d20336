#pragma once

#include "ports/PortRanges.h"

#include <optional>
#include <span>
#include <vector>

// The base addresses the card can take (multiples of 8 from 0 to 3F8 for eight ports from A3 to
// A9) whose ports overlap none of known, in ascending order.
std::vector<quint32> FreeBaseAddresses(const CardFacts& card, std::span<const PortRange> known);

// Consecutive free addresses, from first to last; a single one has first equal to last.
struct AddressRun {
    quint32 first;
    quint32 last;
};

// free in runs of consecutive addresses, in ascending order.
std::vector<AddressRun> AddressRuns(const CardFacts& card, const std::vector<quint32>& free);

// The runs, compactly: "100-168, 178-1E8, 1F8"; "none" for none.
QString FreeAddressRuns(const CardFacts& card, const std::vector<quint32>& free);

struct NearestFreeAddresses {
    std::optional<quint32> below;
    std::optional<quint32> above;
};

// The free addresses closest to base on either side, base itself excluded.
NearestFreeAddresses NearestFree(quint32 base, const std::vector<quint32>& free);
