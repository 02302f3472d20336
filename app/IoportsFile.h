#pragma once

#include "PortRanges.h"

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
};

// Reads no more than kIoportsSizeLimit and one byte, so an endless device cannot hold it up.
MachinePortClaims ReadIoportsFile(const QString& path);
