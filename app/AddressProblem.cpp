#include "AddressProblem.h"

#include <algorithm>
#include <cctype>

namespace {

bool IsHexDigit(QChar c)
{
    return c.unicode() < 128 && std::isxdigit(c.unicode());
}

} // namespace

// The decision is DecodeBaseAddress's; this only names what was wrong with a rejected text.
QString AddressProblem(const QString& text)
{
    const char* fault = "is too long";
    if (text.isEmpty())
        fault = "is empty";
    else if (!std::all_of(text.begin(), text.end(), IsHexDigit))
        fault = "is not hexadecimal";
    return QStringLiteral("\"%1\" %2; give the base address in hexadecimal: digits 0-9 and A-F, no prefix or sign, "
                          "at most 8 digits after any leading zeros, such as 2A8")
        .arg(text, QLatin1String(fault));
}
