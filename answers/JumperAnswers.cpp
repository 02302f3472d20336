#include "answers/JumperAnswers.h"

#include "ports/FreeAddresses.h"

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

QString JumperNames(const JumperRow& row)
{
    return JumperName(row, 0) + QStringLiteral(" to ") + JumperName(row, row.count - 1);
}

QString JumperLines(const JumperRow& row, const std::vector<bool>& closed)
{
    QString lines;
    for (std::size_t i = 0; i < closed.size(); ++i)
        lines += JumperName(row, int(i)) + u' ' + JumperState(closed[i]) + u'\n';
    return lines;
}

namespace {

QJsonObject JumperObject(const JumperRow& row, const std::vector<bool>& closed)
{
    QJsonObject jumpers;
    for (std::size_t i = 0; i < closed.size(); ++i)
        jumpers.insert(JumperName(row, int(i)), JumperState(closed[i]));
    return jumpers;
}

void AddLine(JumperAnswer& answer, const QString& line)
{
    if (!line.isEmpty())
        answer.text += line + u'\n';
}

// After the lines that answer the question, what the window would add: the "Actual:" note, then
// any overlap with ports known to be in use. The JSON carries the whole answer.
void AddAddressNotes(JumperAnswer& answer, const CardFacts& card, const BaseAddressView& view)
{
    const DecodedBaseAddress& decoded = *view.decoded;
    AddLine(answer, view.actual.caption);
    AddLine(answer, view.overlapSentence);

    QJsonArray ranges;
    for (const PortRange& range : view.overlaps) {
        ranges.append(QJsonObject{
            {QStringLiteral("name"), range.name},
            {QStringLiteral("first"), PortText(range.first)},
            {QStringLiteral("last"), PortText(range.last)},
            {QStringLiteral("claimed"), !range.claimedIn.isEmpty()},
        });
    }
    answer.json.insert(QStringLiteral("address"), Hex(decoded.address));
    answer.json.insert(QStringLiteral("jumpers"), JumperObject(card.baseJumpers, decoded.closed));
    answer.json.insert(QStringLiteral("feedback"), view.actual.caption);
    answer.json.insert(QStringLiteral("overlaps"), ranges);
    answer.json.insert(QStringLiteral("warning"), view.overlapSentence);
}

} // namespace

JumperAnswer AddressAnswer(const CardFacts& card, const BaseAddressView& view)
{
    JumperAnswer answer;
    answer.text = JumperLines(card.baseJumpers, view.decoded->closed);
    AddAddressNotes(answer, card, view);
    return answer;
}

JumperAnswer JumpersAnswer(const CardFacts& card, const BaseAddressView& view)
{
    JumperAnswer answer;
    answer.text = QStringLiteral("Base address: %1\n").arg(Hex(view.decoded->address));
    AddAddressNotes(answer, card, view);
    return answer;
}

JumperAnswer FreeAnswer(const CardFacts& card, const std::vector<quint32>& free)
{
    QJsonArray addresses;
    for (quint32 base : free)
        addresses.append(Hex(base));
    QJsonArray runs;
    for (const AddressRun& run : AddressRuns(card, free))
        runs.append(QJsonObject{{QStringLiteral("first"), Hex(run.first)}, {QStringLiteral("last"), Hex(run.last)}});
    JumperAnswer answer;
    answer.text = QStringLiteral("Free base addresses: %1\n").arg(FreeAddressRuns(card, free));
    answer.json.insert(QStringLiteral("free"), addresses);
    answer.json.insert(QStringLiteral("runs"), runs);
    return answer;
}

QString OneOfReservation(const OneOfFacts& row, int number)
{
    for (const ReservedEntry& reserved : row.reserved) {
        if (reserved.number == number)
            return QStringLiteral("%1 %2 is reserved for %3").arg(row.option).arg(number).arg(reserved.use);
    }
    return {};
}

JumperAnswer OneOfAnswer(const OneOfFacts& row, int number)
{
    const OneOfJumperStates closed = OneOfStates(row, number);
    const QString reservation = OneOfReservation(row, number);
    JumperAnswer answer;
    answer.text = JumperLines(row.jumpers, closed);
    AddLine(answer, reservation);
    answer.json.insert(row.option, number);
    answer.json.insert(QStringLiteral("jumpers"), JumperObject(row.jumpers, closed));
    answer.json.insert(QStringLiteral("reserved"), !reservation.isEmpty());
    answer.json.insert(QStringLiteral("warning"), reservation);
    return answer;
}
