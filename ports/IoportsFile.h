#pragma once

#include "ports/PortRanges.h"

#include <QString>
#include <QStringList>

#include <vector>

// Where the kernel lists the I/O ports that drivers have claimed.
inline constexpr char kKernelIoports[] = "/proc/ioports";
// A real listing is a few kilobytes; anything this large is not one.
inline constexpr qint64 kIoportsSizeLimit = 1 << 20;

// What a file in the format of /proc/ioports gives: the claimed ranges at the card's ports, a
// warning for each line ignored, and, when the ranges cannot be used, why, said once.
struct MachinePortClaims {
    std::vector<PortRange> claimed;
    QStringList warnings;
    // Set when the file is missing or unreadable, hides its addresses or lists nothing: only the
    // common table is checked.
    QString notice;
    // Set when the file is no listing at all: not text, or larger than kIoportsSizeLimit.
    QString refusal;
    // Why the file could not be read, in lower case; notice then says so too.
    QString unreadable;
    // Why no range of the file is used, in lower case, when notice is set: notice without its
    // conclusion.
    QString unused;
    // Whose ports these are, as a line of text names them: "this machine's /proc/ioports", or any
    // other file quoted, "\"/tmp/bench-pc.txt\"".
    QString source;
    // The file name of another machine's listing, "bench-pc.txt"; empty for this machine's own.
    QString otherMachine;
};

// Reads no more than kIoportsSizeLimit and one byte, so an endless device cannot hold it up.
MachinePortClaims ReadIoportsFile(const CardFacts& card, const QString& path);
