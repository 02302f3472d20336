#pragma once

#include <cstdint>

// The cards the stand-in drivers know: one at each base address, each channel's latest
// conversion in a 16-bit word of its own from there.
namespace StandInCards {

constexpr std::uint32_t kBases[] = {0x300, 0x320, 0x340};
constexpr std::uint32_t kChannels = 16;

// What channel `channel` of card number `card` reads.
constexpr std::uint16_t Reading(std::int32_t card, std::uint32_t channel)
{
    return std::uint16_t(1000 * (card + 1) + 10 * channel);
}

} // namespace StandInCards
