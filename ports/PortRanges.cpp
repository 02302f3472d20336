#include "ports/PortRanges.h"

#include <algorithm>

namespace {

// Taken from the I/O address map of the IBM Personal Computer AT Technical Reference (system
// board 000-0FF, fixed disk, game I/O, parallel printer ports 1 and 2, serial ports 1 and 2,
// diskette controller, the monochrome adapter's printer port), Ralf Brown's PORTS.LST (COM3 and
// COM4, the secondary IDE controller, both IDE controllers' alternate status and drive address
// registers) and Wikipedia's "Input/output base address" (the VGA range). PC/104 keeps the ISA
// bus's I/O map, so the same ranges apply to a PC/104 stack.
const std::vector<PortRange>& CommonTable()
{
    static const std::vector<PortRange> table{
        {0x000, 0x0FF, QStringLiteral("system board")},
        {0x170, 0x177, QStringLiteral("secondary IDE controller")},
        {0x1F0, 0x1F7, QStringLiteral("primary IDE controller")},
        {0x200, 0x207, QStringLiteral("game port")},
        {0x278, 0x27F, QStringLiteral("parallel port")},
        {0x2E8, 0x2EF, QStringLiteral("COM4")},
        {0x2F8, 0x2FF, QStringLiteral("COM2")},
        {0x376, 0x377, QStringLiteral("secondary IDE controller")},
        {0x378, 0x37F, QStringLiteral("parallel port")},
        {0x3B0, 0x3DF, QStringLiteral("VGA")},
        {0x3BC, 0x3BF, QStringLiteral("parallel port")},
        {0x3E8, 0x3EF, QStringLiteral("COM3")},
        {0x3F0, 0x3F7, QStringLiteral("floppy controller")},
        {0x3F6, 0x3F7, QStringLiteral("primary IDE controller")},
        {0x3F8, 0x3FF, QStringLiteral("COM1")},
    };
    return table;
}

quint32 LastCardPort(const CardFacts& card, quint32 base)
{
    return base + card.PortCount() - 1;
}

// "COM1 (3F8-3FF), two (3FA-3FB) and three (3FC-3FF)"
QString RangeList(const std::vector<const PortRange*>& ranges)
{
    QString list;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        if (i > 0)
            list += i + 1 == ranges.size() ? QStringLiteral(" and ") : QStringLiteral(", ");
        list += QStringLiteral("%1 (%2)").arg(ranges[i]->name, PortSpanText(ranges[i]->first, ranges[i]->last));
    }
    return list;
}

} // namespace

std::span<const PortRange> CommonPortRanges()
{
    return CommonTable();
}

std::vector<PortRange> KnownPortRanges(std::span<const PortRange> claimed)
{
    std::vector<PortRange> known = CommonTable();
    const auto commonCount = std::ptrdiff_t(known.size());
    for (const PortRange& claim : claimed) {
        const auto same = std::find_if(known.begin(), known.begin() + commonCount, [&](const PortRange& range) {
            return range.first == claim.first && range.last == claim.last && range.claimedIn.isEmpty();
        });
        if (same != known.begin() + commonCount)
            same->claimedIn = claim.claimedIn;
        else
            known.push_back(claim);
    }
    return known;
}

std::vector<PortRange> OverlappingPortRanges(const CardFacts& card, quint32 base, std::span<const PortRange> table)
{
    std::vector<PortRange> overlaps;
    for (const PortRange& range : table) {
        if (range.first <= LastCardPort(card, base) && base <= range.last)
            overlaps.push_back(range);
    }
    return overlaps;
}

QString PortText(quint64 port)
{
    return QString::number(port, 16).toUpper();
}

QString PortSpanText(quint64 first, quint64 last)
{
    return PortText(first) + u'-' + PortText(last);
}

QString PortOverlapSentence(const CardFacts& card, quint32 base, std::span<const PortRange> overlaps)
{
    if (overlaps.empty())
        return {};
    std::vector<const PortRange*> common;
    std::vector<const PortRange*> claimed;
    for (const PortRange& range : overlaps)
        (range.claimedIn.isEmpty() ? common : claimed).push_back(&range);
    QString sentence = QStringLiteral("ports %1 overlap ").arg(PortSpanText(base, LastCardPort(card, base)));
    sentence += RangeList(common);
    if (!common.empty() && !claimed.empty())
        sentence += QStringLiteral(" and ");
    if (!claimed.empty())
        sentence += RangeList(claimed) + QStringLiteral(", claimed in ") + claimed.front()->claimedIn;
    return sentence;
}
