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

// An entry of a one-of row that the card itself takes, and what for; another card put on it
// would be wrong. Answered wherever it is chosen.
struct ReservedEntry {
    int number;
    QString use;
};

// A row of jumpers of which one is fitted, kept in step with a list: entry n is jumper prefix+n
// and list item n - firstNumber (CH0..CH7 for channels 0..7; IRQ3..IRQ7 for interrupts 3..7).
struct OneOfFacts {
    // "channel": the command line's option (--channel), its JSON member, and the word texts name
    // an entry by ("channel 7 is reserved for ...").
    QString option;
    // "A/D channel": what the help, the copied settings and the sheet call the row.
    QString title;
    JumperRow jumpers;
    std::vector<ReservedEntry> reserved;

    int FirstNumber() const { return jumpers.firstNumber; }
    int LastNumber() const { return jumpers.firstNumber + jumpers.count - 1; }
    bool Holds(int number) const { return number >= FirstNumber() && number <= LastNumber(); }
    // The entry that list item (from 0) stands for; kNoEntry for none chosen (-1) or beyond the list.
    int NumberOfItem(int item) const { return item >= 0 && item < jumpers.count ? FirstNumber() + item : kNoEntry; }

    // No entry of the row: an item index of -1, or jumpers of which not one alone is fitted.
    static constexpr int kNoEntry = -1;
};

struct CardFacts {
    // How texts name the card where no board description is at hand, as on the command line.
    QString name;
    // The command line's and the messages' name for the program: "qx7700-setup".
    QString program;
    // Jumper An stands for address bit n, so the row's first number is the lowest bit its
    // jumpers set; the lines below it tell the card's own ports apart, and it decodes no line
    // above the row, so any other bit of a typed address is ignored by the hardware.
    JumperRow baseJumpers;
    // May be empty: a card set by its address alone.
    std::vector<OneOfFacts> oneOfRows;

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
