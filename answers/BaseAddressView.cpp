#include "answers/BaseAddressView.h"

#include "jumpers/AddressProblem.h"
#include "ports/FreeAddresses.h"

#include <QStringList>

namespace {

// What the overlap line says while the box holds no address: the jumpers beside it still show
// the last address it held, which must not pass for the answer to what the box says now.
const QString kNoAddressLine = QStringLiteral("Not an address: the jumpers show the last one");

// Why the card takes another address than the one typed; empty when it takes the one typed.
QString ActualNoteTip(const CardFacts& card, const DecodedBaseAddress& decoded)
{
    if (decoded.feedback.isEmpty())
        return {};
    const QString decodedBits = QStringLiteral("The card decodes address bits %1 to %2 only, so it takes multiples of %3 from 0 to %4")
                                    .arg(card.LowestBaseAddressBit())
                                    .arg(card.HighestBaseAddressBit())
                                    .arg(card.PortCount())
                                    .arg(Hex(card.HighestBase()));
    if (decoded.value == decoded.address)
        return decodedBits + QStringLiteral("; %1 is one of them.").arg(Hex(decoded.address));
    // Beyond the highest decoded bit, an address wraps around to the start.
    if (decoded.value >= 1u << (card.HighestBaseAddressBit() + 1))
        return decodedBits + QStringLiteral(", and %1 wraps to %2.").arg(Hex(decoded.value), Hex(decoded.address));
    return decodedBits + QStringLiteral(", and %1 is set as %2.").arg(Hex(decoded.value), Hex(decoded.address));
}

// "3E0 below, 300 above"; empty when no address is free.
QString NearestFreeSides(quint32 base, const std::vector<quint32>& free)
{
    const NearestFreeAddresses nearest = NearestFree(base, free);
    QStringList sides;
    if (nearest.below)
        sides.append(Hex(*nearest.below) + QStringLiteral(" below"));
    if (nearest.above)
        sides.append(Hex(*nearest.above) + QStringLiteral(" above"));
    return sides.join(QStringLiteral(", "));
}

// "nearest free addresses: 3E0 below, 300 above"
QString NearestFreeLine(quint32 base, const std::vector<quint32>& free)
{
    const QString sides = NearestFreeSides(base, free);
    if (sides.isEmpty())
        return QStringLiteral("no free address is left");
    return (sides.contains(u',') ? QStringLiteral("nearest free addresses: ") : QStringLiteral("nearest free address: ")) + sides;
}

QString CheckedSentence(const MachinePortClaims& machine)
{
    const QString checked = QStringLiteral("Checked against the ports commonly in use");
    if (!machine.unused.isEmpty())
        return checked + QStringLiteral(" only, as ") + machine.unused;
    const QString whose = machine.otherMachine.isEmpty() ? QString() : QStringLiteral(", another machine's listing");
    return checked + QStringLiteral(" and those claimed in ") + machine.source + whose;
}

// Short enough for the panel, which has room for a line of a file name and two of free addresses.
void SetPortsLines(const CardFacts& card, BaseAddressView& view, const std::vector<PortRange>& known, const MachinePortClaims& machine)
{
    QStringList tip;
    if (!machine.otherMachine.isEmpty()) {
        view.listingLine = QStringLiteral("For ") + machine.otherMachine;
        tip.append(view.checkedSentence + u'.');
    }
    if (!view.overlaps.empty()) {
        const std::vector<quint32> free = FreeBaseAddresses(card, known);
        const QString sides = NearestFreeSides(view.decoded->address, free);
        view.freeLine = sides.isEmpty() ? QStringLiteral("No address is free") : QStringLiteral("Free: ") + sides;
        const QString nearest = NearestFreeLine(view.decoded->address, free);
        tip.append(nearest.front().toUpper() + nearest.sliced(1) + u'.');
    }
    view.portsTip = tip.join(u'\n');
}

// The overlap and, when there is one, the nearest free addresses; then, whatever the address,
// why the machine's own ports could not be checked, if they could not. Empty when there is
// nothing to say.
QString PortsTip(const CardFacts& card, const BaseAddressView& view, const std::vector<PortRange>& known, const MachinePortClaims& machine)
{
    QStringList lines;
    if (!view.overlapSentence.isEmpty()) {
        lines.append(view.overlapSentence);
        lines.append(NearestFreeLine(view.decoded->address, FreeBaseAddresses(card, known)));
    }
    for (const QString& notice : {machine.refusal, machine.notice}) {
        if (!notice.isEmpty())
            lines.append(notice);
    }
    return lines.join(u'\n');
}

// "Overlaps COM1", "Overlaps floppy controller and 1 more": short enough for a line of the panel.
QString OverlapLine(const std::vector<PortRange>& overlaps)
{
    if (overlaps.empty())
        return {};
    QString line = QStringLiteral("Overlaps ") + overlaps.front().name;
    if (overlaps.size() > 1)
        line += QStringLiteral(" and %1 more").arg(overlaps.size() - 1);
    return line;
}

} // namespace

BaseAddressView ViewBaseAddress(const CardFacts& card, const QString& text, const MachinePortClaims& machine)
{
    if (const std::optional<DecodedBaseAddress> decoded = DecodeBaseAddress(card, text))
        return ViewDecodedAddress(card, *decoded, machine);
    BaseAddressView view;
    view.boxTip = AddressProblem(card, text, HexPrefix::Refused);
    view.overlap = {kNoAddressLine, view.boxTip};
    return view;
}

BaseAddressView ViewDecodedAddress(const CardFacts& card, const DecodedBaseAddress& decoded, const MachinePortClaims& machine)
{
    const std::vector<PortRange> known = KnownPortRanges(machine.claimed);
    BaseAddressView view;
    view.decoded = decoded;
    view.actual = {decoded.feedback, ActualNoteTip(card, decoded)};
    view.overlaps = OverlappingPortRanges(card, decoded.address, known);
    view.overlapSentence = PortOverlapSentence(card, decoded.address, view.overlaps);
    view.boxTip = PortsTip(card, view, known, machine);
    view.overlap = {OverlapLine(view.overlaps), view.boxTip};
    view.checkedSentence = CheckedSentence(machine);
    SetPortsLines(card, view, known, machine);
    return view;
}
