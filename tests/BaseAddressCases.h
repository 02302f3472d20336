#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

// Typed base addresses, what the card takes, the "Actual: " note and the jumpers A3..A9
// ('C' fitted, 'O' open), for the logic and for the window that shows it alike.
struct BaseAddressCase {
    const char* name;
    const char* typed;
    quint32 address;
    const char* feedback;
    const char* jumpers;
};

inline const std::vector<BaseAddressCase> kBaseAddressCases = {
    {"300", "300", 0x300, "", "CCCCCOO"},
    {"one leading zero", "0300", 0x300, "", "CCCCCOO"},
    {"many leading zeros", "00000000000300", 0x300, "", "CCCCCOO"},
    {"lower case", "2a8", 0x2A8, "", "OCOCOCO"},
    {"lowest settable bit", "8", 0x8, "", "OCCCCCC"},
    {"highest settable value", "3f8", 0x3F8, "", "OOOOOOO"},
    {"bit below A3", "301", 0x300, "Actual: 300", "CCCCCOO"},
    {"zero", "0", 0x0, "Actual: 0", "CCCCCCC"},
    {"zeros", "000", 0x0, "Actual: 0", "CCCCCCC"},
    {"bit above A9", "400", 0x0, "Actual: 0", "CCCCCCC"},
    {"all low bits", "7FF", 0x3F8, "Actual: 3F8", "OOOOOOO"},
    {"32 bits", "FFFFFFFF", 0x3F8, "Actual: 3F8", "OOOOOOO"},
    {"32 bits after zero", "0ffffffff", 0x3F8, "Actual: 3F8", "OOOOOOO"},
};
