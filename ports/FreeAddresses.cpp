#include "ports/FreeAddresses.h"

#include "jumpers/JumperLogic.h"

#include <QStringList>

#include <algorithm>

std::vector<quint32> FreeBaseAddresses(const CardFacts& card, std::span<const PortRange> known)
{
    std::vector<quint32> free;
    for (quint32 base = 0; base <= card.HighestBase(); base += card.PortCount()) {
        if (OverlappingPortRanges(card, base, known).empty())
            free.push_back(base);
    }
    return free;
}

std::vector<AddressRun> AddressRuns(const CardFacts& card, const std::vector<quint32>& free)
{
    std::vector<AddressRun> runs;
    for (std::size_t start = 0; start < free.size();) {
        std::size_t end = start;
        while (end + 1 < free.size() && free[end + 1] == free[end] + card.PortCount())
            ++end;
        runs.push_back({free[start], free[end]});
        start = end + 1;
    }
    return runs;
}

QString FreeAddressRuns(const CardFacts& card, const std::vector<quint32>& free)
{
    QStringList runs;
    for (const AddressRun& run : AddressRuns(card, free))
        runs.append(run.first == run.last ? Hex(run.first) : Hex(run.first) + u'-' + Hex(run.last));
    return runs.isEmpty() ? QStringLiteral("none") : runs.join(QStringLiteral(", "));
}

NearestFreeAddresses NearestFree(quint32 base, const std::vector<quint32>& free)
{
    NearestFreeAddresses nearest;
    const auto above = std::upper_bound(free.begin(), free.end(), base);
    if (above != free.end())
        nearest.above = *above;
    const auto below = std::lower_bound(free.begin(), free.end(), base);
    if (below != free.begin())
        nearest.below = *std::prev(below);
    return nearest;
}
