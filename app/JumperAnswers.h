#pragma once

#include "JumperLogic.h"

#include <QJsonObject>
#include <QString>

// One answer of the command line, as lines for people and as an object for scripts.
struct JumperAnswer {
    QString text;
    QJsonObject json;
};

// The base jumpers for an address typed as in the window's box.
JumperAnswer AddressAnswer(const DecodedBaseAddress& decoded);
// The address that a set of fitted base jumpers gives, as the window's box would show it.
JumperAnswer JumpersAnswer(const DecodedBaseAddress& decoded);
// channel is 0..7.
JumperAnswer ChannelAnswer(int channel);
