#include "jumpers/JumperLogic.h"

#include <QStringList>

#include <algorithm>

namespace {

constexpr qsizetype kMaxSignificantHexDigits = 8;

// Deliberately ASCII-only: QChar::isDigit and friends accept other scripts'
// digits, which addresses must not.
std::optional<quint32> HexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return std::nullopt;
}

QStringView WithoutLeadingZeros(QStringView text)
{
    qsizetype firstSignificant = 0;
    while (firstSignificant < text.size() && text[firstSignificant] == u'0')
        ++firstSignificant;
    return text.sliced(firstSignificant);
}

} // namespace

bool IsHexDigit(QChar c)
{
    return HexDigitValue(c).has_value();
}

std::optional<quint64> HexNumber(QStringView text, qsizetype maxDigits)
{
    if (text.isEmpty())
        return std::nullopt;
    const QStringView significant = WithoutLeadingZeros(text);
    if (significant.size() > maxDigits)
        return std::nullopt;
    quint64 value = 0;
    for (QChar c : significant) {
        const std::optional<quint32> digit = HexDigitValue(c);
        if (!digit)
            return std::nullopt;
        value = (value << 4) | *digit;
    }
    return value;
}

QString Hex(quint32 value)
{
    return QString::number(value, 16).toUpper();
}

QString ExampleAddress(const CardFacts& card)
{
    quint32 address = 0;
    for (int i = 0; i < card.baseJumpers.count; i += 2)
        address |= 1u << (card.LowestBaseAddressBit() + i);
    return Hex(address);
}

QString ExampleJumperList(const JumperRow& row)
{
    QStringList names;
    for (int index : {0, 2, row.count - 1}) {
        const QString name = JumperName(row, index);
        if (index < row.count && !names.contains(name))
            names.append(name);
    }
    return names.join(u',');
}

std::optional<DecodedBaseAddress> DecodeBaseAddress(const CardFacts& card, QStringView text)
{
    const std::optional<quint64> value = HexNumber(text, kMaxSignificantHexDigits);
    if (!value)
        return std::nullopt;
    const QStringView typed = WithoutLeadingZeros(text);

    DecodedBaseAddress decoded;
    decoded.value = quint32(*value);
    decoded.address = decoded.value & card.BaseAddressMask();
    const QString actual = Hex(decoded.address);
    if (typed.toString().toUpper() != actual)
        decoded.feedback = QStringLiteral("Actual: ") + actual;
    const JumperRow& row = card.baseJumpers;
    decoded.closed.resize(std::size_t(row.count));
    for (int i = 0; i < row.count; ++i)
        decoded.closed[std::size_t(i)] = (decoded.address & (1u << (row.firstNumber + i))) == 0;
    return decoded;
}

QString EncodeBaseAddress(const CardFacts& card, const BaseJumperStates& closed)
{
    quint32 address = 0;
    const JumperRow& row = card.baseJumpers;
    for (int i = 0; i < row.count; ++i) {
        if (!closed[std::size_t(i)])
            address |= 1u << (row.firstNumber + i);
    }
    return Hex(address);
}

OneOfJumperStates OneOfStates(const OneOfFacts& row, int number)
{
    OneOfJumperStates closed(std::size_t(row.jumpers.count));
    for (std::size_t k = 0; k < closed.size(); ++k)
        closed[k] = row.FirstNumber() + int(k) == number;
    return closed;
}

int FittedEntry(const OneOfFacts& row, const OneOfJumperStates& closed)
{
    if (std::count(closed.begin(), closed.end(), true) != 1)
        return OneOfFacts::kNoEntry;
    return row.FirstNumber() + int(std::find(closed.begin(), closed.end(), true) - closed.begin());
}
