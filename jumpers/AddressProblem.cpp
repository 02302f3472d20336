#include "jumpers/AddressProblem.h"

#include "jumpers/JumperLogic.h"
#include "jumpers/MessageText.h"

#include <algorithm>

QStringView WithoutHexPrefix(QStringView text)
{
    if (text.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive))
        return text.sliced(2);
    return text;
}

// The decision is DecodeBaseAddress's; this only names what was wrong with a rejected text.
QString AddressProblem(const CardFacts& card, const QString& text, HexPrefix prefix)
{
    const QStringView digits = prefix == HexPrefix::Accepted ? WithoutHexPrefix(text) : QStringView(text);
    const char* fault = "is too long";
    if (text.isEmpty())
        fault = "is empty";
    else if (digits.isEmpty())
        fault = "has no digits";
    else if (!std::all_of(digits.begin(), digits.end(), IsHexDigit))
        fault = "is not hexadecimal";
    const QString prefixRule =
        prefix == HexPrefix::Accepted ? QStringLiteral("optionally after 0x, no sign") : QStringLiteral("no prefix or sign");
    return QStringLiteral("%1 %2; give the base address in hexadecimal: digits 0-9 and A-F, %3, at most 8 digits "
                          "after any leading zeros, such as %4")
        .arg(Quoted(text), QLatin1String(fault), prefixRule, ExampleAddress(card));
}
