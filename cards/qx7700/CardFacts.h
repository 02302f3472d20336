#pragma once

#include <QString>

// What the program knows of the card itself, each fact once; everything else reads it here.

// How texts name the card where no board description is at hand, as on the command line.
inline constexpr char kCardName[] = "QX-7700";

// The card answers at eight I/O ports, told apart by address lines A0 to A2. Its jumpers set the
// lines above them, A3 to A9, and it decodes no other line, so any other bit of a typed address
// is ignored by the hardware.
inline constexpr int kLowestBaseAddressBit = 3;
inline constexpr int kBaseJumperCount = 7;
inline constexpr int kHighestBaseAddressBit = kLowestBaseAddressBit + kBaseJumperCount - 1;
inline constexpr quint32 kCardPortCount = 1u << kLowestBaseAddressBit;
inline constexpr quint32 kBaseAddressMask = ((1u << kBaseJumperCount) - 1) << kLowestBaseAddressBit;
// Every settable bit set; the card's block there ends at the highest port it can take.
inline constexpr quint32 kHighestBase = kBaseAddressMask;
inline constexpr quint32 kHighestCardPort = kHighestBase + kCardPortCount - 1;

// Jumper CHk puts the card on channel k of the A/D card.
inline constexpr int kChannelJumperCount = 8;

// A row of jumpers as the board's printing names them: the prefix, then the numbers from the
// first on, one for each jumper of the row.
struct JumperRow {
    const char* prefix;
    int firstNumber;
    int count;
};

// A3 to A9: jumper An stands for address bit n.
inline constexpr JumperRow kBaseJumpers{"A", kLowestBaseAddressBit, kBaseJumperCount};
// CH0 to CH7.
inline constexpr JumperRow kChannelJumpers{"CH", 0, kChannelJumperCount};

// The name of the row's jumper at index: "A3" for index 0 of kBaseJumpers.
inline QString JumperName(const JumperRow& row, int index)
{
    return QLatin1String(row.prefix) + QString::number(row.firstNumber + index);
}

// A channel of the A/D card that the card itself takes, and what for. Channel 7 carries the
// card's temperature sensor, which thermocouple inputs need for their cold junctions; another
// card put on it would read the sensor's voltage as its own. Answered wherever it is chosen.
struct ReservedChannel {
    int channel;
    const char* use;
};

inline constexpr ReservedChannel kReservedChannels[] = {{7, "the card's temperature sensor"}};
