// The stand-in drivers' list of installed cards.
#include "tests/driver/StandInCards.h"

#include <cstdio>
#include <iterator>

extern "C" {

std::int32_t GetNumCards()
{
    return std::int32_t(std::size(StandInCards::kBases));
}

std::int32_t QueryCardInfo(std::int32_t cardIndex, char* text, std::int32_t capacity)
{
    if (cardIndex < 0 || cardIndex >= GetNumCards() || capacity <= 0)
        return -1;
    // Index 0 gives "Card 1 at I/O 0x300". The return value is the text's full length, here 19,
    // even when a smaller capacity cuts the text short.
    return std::snprintf(text, std::size_t(capacity), "Card %d at I/O 0x%X", int(cardIndex + 1),
                         unsigned(StandInCards::kBases[cardIndex]));
}
}
