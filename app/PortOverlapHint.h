#pragma once

#include <QString>
#include <QtGlobal>

// What the window says when the card's ports at base would overlap ports the machine commonly
// uses; both texts are empty when nothing overlaps.
struct PortOverlapTexts {
    QString line;     // short enough for a line of the Base Address panel: "Overlaps COM1"
    QString sentence; // the whole of it: "ports 3F8-3FF overlap COM1 (3F8-3FF)"
};

PortOverlapTexts DescribePortOverlap(quint32 base);
