#include "PortRanges.h"

#include "JumperLogic.h"

#include <array>

namespace {

// Taken from the I/O address map of the IBM Personal Computer AT Technical Reference (system
// board 000-0FF, fixed disk, game I/O, parallel printer ports 1 and 2, serial ports 1 and 2,
// diskette controller, the monochrome adapter's printer port), Ralf Brown's PORTS.LST (COM3 and
// COM4, the secondary IDE controller, both IDE controllers' alternate status and drive address
// registers) and Wikipedia's "Input/output base address" (the VGA range). PC/104 keeps the ISA
// bus's I/O map, so the same ranges apply to a PC/104 stack.
constexpr std::array kCommonPortRanges{
    PortRange{0x000, 0x0FF, "system board"},
    PortRange{0x170, 0x177, "secondary IDE controller"},
    PortRange{0x1F0, 0x1F7, "primary IDE controller"},
    PortRange{0x200, 0x207, "game port"},
    PortRange{0x278, 0x27F, "parallel port"},
    PortRange{0x2E8, 0x2EF, "COM4"},
    PortRange{0x2F8, 0x2FF, "COM2"},
    PortRange{0x376, 0x377, "secondary IDE controller"},
    PortRange{0x378, 0x37F, "parallel port"},
    PortRange{0x3B0, 0x3DF, "VGA"},
    PortRange{0x3BC, 0x3BF, "parallel port"},
    PortRange{0x3E8, 0x3EF, "COM3"},
    PortRange{0x3F0, 0x3F7, "floppy controller"},
    PortRange{0x3F6, 0x3F7, "primary IDE controller"},
    PortRange{0x3F8, 0x3FF, "COM1"},
};

quint32 LastCardPort(quint32 base)
{
    return base + kCardPortCount - 1;
}

} // namespace

std::span<const PortRange> CommonPortRanges()
{
    return kCommonPortRanges;
}

std::vector<PortRange> OverlappingPortRanges(quint32 base, std::span<const PortRange> table)
{
    std::vector<PortRange> overlaps;
    for (const PortRange& range : table) {
        if (range.first <= LastCardPort(base) && base <= range.last)
            overlaps.push_back(range);
    }
    return overlaps;
}

QString PortSpanText(quint32 first, quint32 last)
{
    return Hex(first) + u'-' + Hex(last);
}

QString PortOverlapSentence(quint32 base, std::span<const PortRange> overlaps)
{
    if (overlaps.empty())
        return {};
    QString sentence = QStringLiteral("ports %1 overlap ").arg(PortSpanText(base, LastCardPort(base)));
    for (std::size_t i = 0; i < overlaps.size(); ++i) {
        if (i > 0)
            sentence += i + 1 == overlaps.size() ? QStringLiteral(" and ") : QStringLiteral(", ");
        const PortRange& range = overlaps[i];
        sentence += QStringLiteral("%1 (%2)").arg(QLatin1String(range.name), PortSpanText(range.first, range.last));
    }
    return sentence;
}
