#pragma once

#include "IoportsFile.h"

#include <QString>
#include <QtGlobal>

// What the window says when the card's ports at base would overlap ports machines commonly use
// or the machine has claimed.
struct PortOverlapTexts {
    QString line;     // short enough for a line of the Base Address panel: "Overlaps COM1"; empty without an overlap
    QString sentence; // the whole overlap: "ports 3F8-3FF overlap COM1 (3F8-3FF)"; empty without an overlap
    QString tip;      // the sentence with the nearest free addresses, and why the machine's ports went unchecked
};

PortOverlapTexts DescribePortOverlap(quint32 base, const MachinePortClaims& machine);
