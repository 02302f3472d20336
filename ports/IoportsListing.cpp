#include "ports/IoportsListing.h"

#include "jumpers/JumperLogic.h"

#include <QStringDecoder>

namespace {

// Ports above 64 bits cannot be told apart from a typing error.
constexpr qsizetype kMaxSignificantDigits = 16;

// "  03f8-03ff : serial" after any indentation; nullopt for anything else.
std::optional<PortRange> RangeOfLine(QStringView line, const QString& claimedIn)
{
    while (!line.isEmpty() && line.front() == u' ')
        line = line.sliced(1);
    const qsizetype dash = line.indexOf(u'-');
    const qsizetype separator = line.indexOf(QStringLiteral(" : "));
    if (dash < 0 || separator < dash)
        return std::nullopt;
    const std::optional<quint64> first = HexNumber(line.first(dash), kMaxSignificantDigits);
    const std::optional<quint64> last = HexNumber(line.sliced(dash + 1, separator - dash - 1), kMaxSignificantDigits);
    const QStringView name = line.sliced(separator + 3);
    if (!first || !last || *first > *last || name.trimmed().isEmpty())
        return std::nullopt;
    return PortRange{*first, *last, name.toString(), claimedIn};
}

bool IsBusWindow(const PortRange& range)
{
    return range.name.startsWith(QStringLiteral("PCI Bus "));
}

} // namespace

std::optional<QString> IoportsText(const QByteArray& bytes)
{
    if (bytes.contains('\0'))
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

IoportsListing ReadIoportsListing(const CardFacts& card, QStringView text, const QString& claimedIn)
{
    IoportsListing listing;
    bool allZero = true;
    int number = 0;
    for (QStringView line : text.tokenize(u'\n')) {
        ++number;
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        const std::optional<PortRange> range = RangeOfLine(line, claimedIn);
        if (!range) {
            listing.ignoredLines.append(
                QStringLiteral("line %1 is not a port range such as \"03f8-03ff : serial\"; ignored").arg(number));
            continue;
        }
        listing.empty = false;
        allZero = allZero && range->last == 0;
        if (range->first <= card.HighestPort() && !IsBusWindow(*range))
            listing.claimed.push_back(*range);
    }
    if (!listing.empty && allZero) {
        listing.addressesHidden = true;
        listing.claimed.clear();
    }
    return listing;
}
