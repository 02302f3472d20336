#include "CardFacts.h"

// The card answers at eight I/O ports, told apart by address lines A0 to A2; its jumpers A3 to
// A9 set the lines above them. Channel 7 of the A/D card carries the card's temperature sensor,
// which thermocouple inputs need for their cold junctions.
const CardFacts& TheCard()
{
    static const CardFacts facts{
        QStringLiteral("QX-7700"),
        {QStringLiteral("A"), 3, 7},
        {QStringLiteral("CH"), 0, 8},
        {{7, QStringLiteral("the card's temperature sensor")}},
    };
    return facts;
}
