#pragma once

#include "ports/PortRanges.h"

#include <QByteArray>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

// What a listing in the format of Linux's /proc/ioports says about the ports the card could use.
// Each line is a range "03f8-03ff : serial": two hexadecimal ports of any width, " : ", and the
// name a driver gave, which may hold spaces and colons. Lines are indented two spaces a level
// under the range they were claimed from; the card's ports conflict with a driver's claim at any
// level, so every range counts except the windows of a PCI bus ("PCI Bus 0000:00"), which only
// say where a bus's devices may claim ports.
struct IoportsListing {
    // The claimed ranges that reach the ports the card can take (0 to 3FF for an address row up
    // to A9), in the listing's order.
    std::vector<PortRange> claimed;
    // One for each line that is not a range, naming its line number.
    QStringList ignoredLines;
    // There are ranges, and all read 0000-0000: the kernel hides the addresses from all but root.
    bool addressesHidden = false;
    // Not a single range, nothing to go by.
    bool empty = true;
};

// The text of a listing: UTF-8 without NUL bytes (the kernel writes ASCII); nullopt for other bytes.
std::optional<QString> IoportsText(const QByteArray& bytes);

// claimedIn names the listing in what is said about its ranges (PortRange::claimedIn); not empty.
IoportsListing ReadIoportsListing(const CardFacts& card, QStringView text, const QString& claimedIn);
