#include "PortOverlapHint.h"

#include "PortRanges.h"

PortOverlapTexts DescribePortOverlap(quint32 base)
{
    const std::vector<PortRange> overlaps = OverlappingPortRanges(base);
    if (overlaps.empty())
        return {};
    QString line = QStringLiteral("Overlaps ") + QLatin1String(overlaps.front().name);
    if (overlaps.size() > 1)
        line += QStringLiteral(" and %1 more").arg(overlaps.size() - 1);
    return {line, PortOverlapSentence(base, overlaps)};
}
