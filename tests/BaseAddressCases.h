#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

// Typed base addresses, what the card takes, the "Actual: " note and the jumpers of the address
// row ('C' fitted, 'O' open, lowest first), for the logic and for the window that shows it alike.
struct BaseAddressCase {
    const char* name;
    const char* typed;
    quint32 address;
    const char* feedback;
    const char* jumpers;
};

// The QX-7700's row, A3 to A9: multiples of 8 from 0 to 3F8.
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

// The QX-7740's row, A4 to A9: multiples of 16 from 0 to 3F0.
inline const std::vector<BaseAddressCase> kQx7740BaseAddressCases = {
    {"300", "300", 0x300, "", "CCCCOO"},
    {"one leading zero", "0300", 0x300, "", "CCCCOO"},
    {"every other jumper", "150", 0x150, "", "OCOCOC"},
    {"lowest settable bit", "10", 0x10, "", "OCCCCC"},
    {"highest settable value", "3f0", 0x3F0, "", "OOOOOO"},
    {"the other card's step", "2a8", 0x2A0, "Actual: 2A0", "COCOCO"},
    {"bit below A4", "8", 0x0, "Actual: 0", "CCCCCC"},
    {"zero", "0", 0x0, "Actual: 0", "CCCCCC"},
    {"bit above A9", "400", 0x0, "Actual: 0", "CCCCCC"},
    {"all low bits", "7FF", 0x3F0, "Actual: 3F0", "OOOOOO"},
    {"32 bits", "FFFFFFFF", 0x3F0, "Actual: 3F0", "OOOOOO"},
};
