#pragma once

#include <QString>

#include <vector>

// What the program knows of the card it sets up, without its window: the facts the command line,
// the jumper logic and the port checks answer with. The card's folder gives one (TheCard).

// A row of jumpers as the board's printing names them: the prefix, then the numbers from the
// first on, one for each jumper of the row.
struct JumperRow {
    QString prefix;
    int firstNumber;
    int count;
};

// The name of the row's jumper at index: "A3" for index 0 of a row "A" from 3.
QString JumperName(const JumperRow& row, int index);

// A channel that the card itself takes, and what for; another card put on it would be wrong.
// Answered wherever it is chosen.
struct ReservedChannel {
    int channel;
    QString use;
};

struct CardFacts {
    // How texts name the card where no board description is at hand, as on the command line.
    QString name;
    // Jumper An stands for address bit n, so the row's first number is the lowest bit its
    // jumpers set; the lines below it tell the card's own ports apart, and it decodes no line
    // above the row, so any other bit of a typed address is ignored by the hardware.
    JumperRow baseJumpers;
    // Jumper CHk puts the card on channel k.
    JumperRow channelJumpers;
    std::vector<ReservedChannel> reservedChannels;

    int LowestBaseAddressBit() const { return baseJumpers.firstNumber; }
    int HighestBaseAddressBit() const { return baseJumpers.firstNumber + baseJumpers.count - 1; }
    quint32 PortCount() const { return 1u << LowestBaseAddressBit(); }
    quint32 BaseAddressMask() const { return ((1u << baseJumpers.count) - 1) << LowestBaseAddressBit(); }
    // Every settable bit set; the card's block there ends at the highest port it can take.
    quint32 HighestBase() const { return BaseAddressMask(); }
    quint32 HighestPort() const { return HighestBase() + PortCount() - 1; }
};

// The card this program is built for, defined in the card's folder.
const CardFacts& TheCard();
