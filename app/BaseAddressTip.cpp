#include "BaseAddressTip.h"

#include "FreeAddresses.h"
#include "JumperLogic.h"

#include <QStringList>

namespace {

// "nearest free addresses: 3E0 below, 300 above"
QString NearestFreeLine(quint32 base, const std::vector<quint32>& free)
{
    const NearestFreeAddresses nearest = NearestFree(base, free);
    QStringList sides;
    if (nearest.below)
        sides.append(Hex(*nearest.below) + QStringLiteral(" below"));
    if (nearest.above)
        sides.append(Hex(*nearest.above) + QStringLiteral(" above"));
    if (sides.isEmpty())
        return QStringLiteral("no free address is left");
    return (sides.size() == 1 ? QStringLiteral("nearest free address: ") : QStringLiteral("nearest free addresses: ")) +
           sides.join(QStringLiteral(", "));
}

} // namespace

QString BaseAddressTip(quint32 base, const MachinePortClaims& machine)
{
    const std::vector<PortRange> known = KnownPortRanges(machine.claimed);
    QStringList lines;
    const QString overlap = PortOverlapSentence(base, OverlappingPortRanges(base, known));
    if (!overlap.isEmpty()) {
        lines.append(overlap);
        lines.append(NearestFreeLine(base, FreeBaseAddresses(known)));
    }
    for (const QString& notice : {machine.refusal, machine.notice}) {
        if (!notice.isEmpty())
            lines.append(notice);
    }
    return lines.join(u'\n');
}
