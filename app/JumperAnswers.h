#pragma once

#include "JumperLogic.h"
#include "PortRanges.h"

#include <QJsonObject>
#include <QString>

#include <span>
#include <vector>

// One answer of the command line, as lines for people and as an object for scripts.
struct JumperAnswer {
    QString text;
    QJsonObject json;
};

// The base jumpers for an address typed as in the window's box, and the known ranges it overlaps.
JumperAnswer AddressAnswer(const DecodedBaseAddress& decoded, std::span<const PortRange> known);
// The address that a set of fitted base jumpers gives, as the window's box would show it.
JumperAnswer JumpersAnswer(const DecodedBaseAddress& decoded, std::span<const PortRange> known);
// The base addresses whose ports overlap none of the known ranges, in ascending order.
JumperAnswer FreeAnswer(const std::vector<quint32>& free);
// channel is 0..7.
JumperAnswer ChannelAnswer(int channel);
