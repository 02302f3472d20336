// Readings of the stand-in cards: each channel's word at its card's base address; a port no
// card decodes reads with every bit set, as an empty bus does.
#include "tests/driver/StandInCards.h"

#include <iterator>

extern "C" std::uint16_t InPort(std::uint32_t port)
{
    for (std::int32_t card = 0; card < std::int32_t(std::size(StandInCards::kBases)); ++card) {
        const std::uint32_t base = StandInCards::kBases[card];
        if (port >= base && port < base + 2 * StandInCards::kChannels && (port - base) % 2 == 0)
            return StandInCards::Reading(card, (port - base) / 2);
    }
    return 0xFFFF;
}
