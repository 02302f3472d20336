#include "PortOverlapHint.h"

#include "BaseAddressTip.h"
#include "PortRanges.h"

PortOverlapTexts DescribePortOverlap(quint32 base, const MachinePortClaims& machine)
{
    PortOverlapTexts texts;
    texts.tip = BaseAddressTip(base, machine);
    const std::vector<PortRange> overlaps = OverlappingPortRanges(base, KnownPortRanges(machine.claimed));
    if (overlaps.empty())
        return texts;
    texts.line = QStringLiteral("Overlaps ") + overlaps.front().name;
    if (overlaps.size() > 1)
        texts.line += QStringLiteral(" and %1 more").arg(overlaps.size() - 1);
    texts.sentence = PortOverlapSentence(base, overlaps);
    return texts;
}
