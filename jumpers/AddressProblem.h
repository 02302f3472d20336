#pragma once

#include "jumpers/CardFacts.h"

#include <QString>
#include <QStringView>

// Where a base address is typed: the window's box keeps to bare digits; the command line also
// takes them after 0x, as Linux users write hexadecimal.
enum class HexPrefix { Refused, Accepted };

// text without a leading 0x or 0X.
QStringView WithoutHexPrefix(QStringView text);

// Why text is not a base address, and what one looks like: "\"3G0\" is not hexadecimal; give
// the base address in hexadecimal: ...". For a text that DecodeBaseAddress rejects (after the
// prefix, where it is accepted). The window and the command line both say it in these words.
QString AddressProblem(const CardFacts& card, const QString& text, HexPrefix prefix);
