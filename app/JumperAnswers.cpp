#include "JumperAnswers.h"

#include "FreeAddresses.h"

#include <QJsonArray>

QString JumperState(bool closed)
{
    return closed ? QStringLiteral("fitted") : QStringLiteral("open");
}

QString JumperInstruction(bool closed)
{
    return closed ? QStringLiteral("fit a jumper cap") : QStringLiteral("leave open");
}

QString JumperHint(const QString& name, bool closed)
{
    return name + QStringLiteral(": ") + JumperInstruction(closed);
}

QString JumperName(const char* prefix, int number)
{
    return QLatin1String(prefix) + QString::number(number);
}

namespace {

template <std::size_t N>
QJsonObject JumperObject(const char* prefix, int firstNumber, const std::array<bool, N>& closed)
{
    QJsonObject jumpers;
    for (std::size_t i = 0; i < N; ++i)
        jumpers.insert(JumperName(prefix, firstNumber + int(i)), JumperState(closed[i]));
    return jumpers;
}

void AddLine(JumperAnswer& answer, const QString& line)
{
    if (!line.isEmpty())
        answer.text += line + u'\n';
}

// After the lines that answer the question, what the window would add: the "Actual:" note, then
// any overlap with ports known to be in use. The JSON carries the whole answer.
void AddAddressNotes(JumperAnswer& answer, const DecodedBaseAddress& decoded, std::span<const PortRange> known)
{
    const std::vector<PortRange> overlaps = OverlappingPortRanges(decoded.address, known);
    const QString warning = PortOverlapSentence(decoded.address, overlaps);
    AddLine(answer, decoded.feedback);
    AddLine(answer, warning);

    QJsonArray ranges;
    for (const PortRange& range : overlaps) {
        ranges.append(QJsonObject{
            {QStringLiteral("name"), range.name},
            {QStringLiteral("first"), PortText(range.first)},
            {QStringLiteral("last"), PortText(range.last)},
            {QStringLiteral("claimed"), !range.claimedIn.isEmpty()},
        });
    }
    answer.json.insert(QStringLiteral("address"), Hex(decoded.address));
    answer.json.insert(QStringLiteral("jumpers"), JumperObject("A", kLowestBaseAddressBit, decoded.closed));
    answer.json.insert(QStringLiteral("feedback"), decoded.feedback);
    answer.json.insert(QStringLiteral("overlaps"), ranges);
    answer.json.insert(QStringLiteral("warning"), warning);
}

} // namespace

JumperAnswer AddressAnswer(const DecodedBaseAddress& decoded, std::span<const PortRange> known)
{
    JumperAnswer answer;
    answer.text = JumperLines("A", kLowestBaseAddressBit, decoded.closed);
    AddAddressNotes(answer, decoded, known);
    return answer;
}

JumperAnswer JumpersAnswer(const DecodedBaseAddress& decoded, std::span<const PortRange> known)
{
    JumperAnswer answer;
    answer.text = QStringLiteral("Base address: %1\n").arg(Hex(decoded.address));
    AddAddressNotes(answer, decoded, known);
    return answer;
}

JumperAnswer FreeAnswer(const std::vector<quint32>& free)
{
    QJsonArray addresses;
    for (quint32 base : free)
        addresses.append(Hex(base));
    QJsonArray runs;
    for (const AddressRun& run : AddressRuns(free))
        runs.append(QJsonObject{{QStringLiteral("first"), Hex(run.first)}, {QStringLiteral("last"), Hex(run.last)}});
    JumperAnswer answer;
    answer.text = QStringLiteral("Free base addresses: %1\n").arg(FreeAddressRuns(free));
    answer.json.insert(QStringLiteral("free"), addresses);
    answer.json.insert(QStringLiteral("runs"), runs);
    return answer;
}

JumperAnswer ChannelAnswer(int channel)
{
    const ChannelJumperArray closed = ChannelJumperStates(channel);
    JumperAnswer answer;
    answer.text = JumperLines("CH", 0, closed);
    answer.json.insert(QStringLiteral("channel"), channel);
    answer.json.insert(QStringLiteral("jumpers"), JumperObject("CH", 0, closed));
    return answer;
}
