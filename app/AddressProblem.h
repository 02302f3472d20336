#pragma once

#include <QString>

// Why text is not a base address, and what is: "\"3G0\" is not hexadecimal; give the base
// address in hexadecimal: ...". For a text that DecodeBaseAddress rejects.
QString AddressProblem(const QString& text);
