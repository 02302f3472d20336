#include "tools/cardfacts/CardFile.h"

#include "description/DescriptionFault.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>
#include <set>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The address lines an I/O port address has.
constexpr int kAddressLines = 16;

[[noreturn]] void Fault(const QString& where, const QString& what)
{
    throw std::invalid_argument(QString("Card facts: %1: %2").arg(where, what).toStdString());
}

QString Place(const QString& where, const QString& member)
{
    return where.isEmpty() ? QString(member) : QString("%1, %2").arg(where, member);
}

// The object's members, each named in members, all of them there.
QJsonObject Members(const QJsonValue& value, const QString& where, std::initializer_list<QLatin1StringView> members)
{
    if (!value.isObject())
        Fault(where.isEmpty() ? "the file" : where, "no object");
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it)
        if (std::find(members.begin(), members.end(), it.key()) == members.end())
            Fault(Place(where, it.key()), "no member of this kind");
    for (QLatin1StringView member : members)
        if (!object.contains(member))
            Fault(Place(where, member), "not given");
    return object;
}

QString Text(const QJsonObject& object, QLatin1StringView member, const QString& where)
{
    const QJsonValue value = object.value(member);
    if (!value.isString() || value.toString().isEmpty())
        Fault(Place(where, member), "no text");
    return value.toString();
}

int Whole(const QJsonObject& object, QLatin1StringView member, const QString& where, int lowest, int highest)
{
    const QJsonValue value = object.value(member);
    const double number = value.toDouble(-1);
    if (!value.isDouble() || number != double(qint64(number)) || number < lowest || number > highest)
        Fault(Place(where, member), QString("no whole number from %1 to %2").arg(lowest).arg(highest));
    return int(number);
}

JumperRow Row(const QJsonObject& row, const QString& where, int highestNumber)
{
    JumperRow jumpers{Text(row, "prefix"_L1, where), Whole(row, "first"_L1, where, 0, highestNumber), 0};
    jumpers.count = Whole(row, "count"_L1, where, 1, highestNumber + 1 - jumpers.firstNumber);
    return jumpers;
}

std::vector<ReservedChannel> Reserved(const QJsonValue& value, const JumperRow& channels)
{
    const QString where = "reservedChannels";
    if (!value.isArray())
        Fault(where, "no list");
    std::vector<ReservedChannel> reserved;
    std::set<int> seen;
    for (const QJsonValue& item : value.toArray()) {
        const QString at = QString("%1 %2").arg(where).arg(reserved.size() + 1);
        const QJsonObject entry = Members(item, at, {"channel"_L1, "use"_L1});
        const int lastChannel = channels.firstNumber + channels.count - 1;
        reserved.push_back({Whole(entry, "channel"_L1, at, channels.firstNumber, lastChannel), Text(entry, "use"_L1, at)});
        if (!seen.insert(reserved.back().channel).second)
            Fault(Place(at, "channel"_L1), "reserved twice");
    }
    return reserved;
}

const DescriptionEntry& Entry(const std::vector<DescriptionEntry>& entries, const QString& name, const QString& className)
{
    const DescriptionEntry& entry = NamedEntry(entries, name);
    if (entry.className != className)
        DescriptionFault(name, QString("a %1, where the card's facts want a %2").arg(entry.className, className));
    return entry;
}

void CheckIn(const DescriptionEntry& entry, const QString& panel)
{
    if (entry.parent != panel)
        DescriptionFault(entry.name, QString("not in %1, its row's panel").arg(panel));
}

QVariant Property(const DescriptionEntry& entry, QLatin1StringView name)
{
    for (const DescriptionEntry::Property& property : entry.properties)
        if (property.name == name)
            return property.value;
    return {};
}

// The panel holds the row's jumpers, by their names, no other jumper, and a label naming each.
void CheckRowShown(const JumperRow& row, const CardFile::Shown& shown, const std::vector<DescriptionEntry>& entries)
{
    Entry(entries, shown.panel, "TRadioPanel");
    std::vector<QString> captions;
    int jumpers = 0;
    for (const DescriptionEntry& entry : entries) {
        if (entry.parent != shown.panel)
            continue;
        if (entry.className == "TTwoJumper"_L1)
            ++jumpers;
        else if (entry.className == "TLabel"_L1)
            captions.push_back(Property(entry, "Caption"_L1).toString());
    }
    if (jumpers != row.count)
        DescriptionFault(shown.panel, QString("%1 jumpers, where the card's row %2 has %3").arg(jumpers).arg(row.prefix).arg(row.count));
    for (int n = 0; n < row.count; ++n) {
        if (std::find(captions.begin(), captions.end(), JumperName(row, n)) == captions.end())
            DescriptionFault(shown.panel, QString("no label %1").arg(JumperName(row, n)));
        CheckIn(Entry(entries, JumperEntry(shown, row, n), "TTwoJumper"), shown.panel);
    }
}

// A C++ string literal of the text, for QStringLiteral.
QByteArray Literal(const QString& text)
{
    QByteArray literal = "\"";
    for (char32_t c : text.toUcs4()) {
        if (c == '"' || c == '\\')
            literal += '\\' + QByteArray(1, char(c));
        else if (c >= 0x20 && c < 0x7F)
            literal += char(c);
        else
            literal += QByteArray(c > 0xFFFF ? "\\U" : "\\u") + QByteArray::number(uint(c), 16).rightJustified(c > 0xFFFF ? 8 : 4, '0');
    }
    return literal + '"';
}

QByteArray RowSource(const JumperRow& row)
{
    return "{QStringLiteral(" + Literal(row.prefix) + "), " + QByteArray::number(row.firstNumber) + ", "
        + QByteArray::number(row.count) + "}";
}

} // namespace

CardFile ParseCardFile(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        Fault(QString("line %1").arg(json.left(error.offset).count('\n') + 1), error.errorString());
    const QJsonObject card = Members(document.isObject() ? QJsonValue(document.object()) : QJsonValue(), {},
        {"name"_L1, "addressRow"_L1, "channelRow"_L1, "reservedChannels"_L1});
    const QJsonObject address = Members(card.value("addressRow"_L1), "addressRow",
        {"prefix"_L1, "first"_L1, "count"_L1, "panel"_L1, "jumpers"_L1, "box"_L1, "actual"_L1, "overlap"_L1, "ports"_L1});
    const QJsonObject channel = Members(card.value("channelRow"_L1), "channelRow",
        {"prefix"_L1, "first"_L1, "count"_L1, "panel"_L1, "jumpers"_L1, "list"_L1, "reserved"_L1});
    CardFile file;
    file.facts.name = Text(card, "name"_L1, {});
    file.facts.baseJumpers = Row(address, "addressRow", kAddressLines - 1);
    file.facts.channelJumpers = Row(channel, "channelRow", 255);
    file.facts.reservedChannels = Reserved(card.value("reservedChannels"_L1), file.facts.channelJumpers);
    file.address = {Text(address, "panel"_L1, "addressRow"), Text(address, "jumpers"_L1, "addressRow")};
    file.box = Text(address, "box"_L1, "addressRow");
    file.actual = Text(address, "actual"_L1, "addressRow");
    file.overlap = Text(address, "overlap"_L1, "addressRow");
    file.ports = Text(address, "ports"_L1, "addressRow");
    file.channel = {Text(channel, "panel"_L1, "channelRow"), Text(channel, "jumpers"_L1, "channelRow")};
    file.list = Text(channel, "list"_L1, "channelRow");
    file.reserved = Text(channel, "reserved"_L1, "channelRow");
    return file;
}

void CheckDescriptionShows(const CardFile& card, const std::vector<DescriptionEntry>& entries)
{
    for (const DescriptionEntry& entry : entries) {
        const QVariant name = Property(entry, "CardNameA"_L1);
        if (entry.className == "TSetupSupporter"_L1 && name.isValid() && name.toString() != card.facts.name)
            DescriptionFault(QString("%1, property CardNameA").arg(entry.name),
                QString("\"%1\", where the card's facts name it \"%2\"").arg(name.toString(), card.facts.name));
    }
    CheckRowShown(card.facts.baseJumpers, card.address, entries);
    CheckIn(Entry(entries, card.box, "TEdit"), card.address.panel);
    for (const QString& label : {card.actual, card.overlap, card.ports})
        CheckIn(Entry(entries, label, "TLabel"), card.address.panel);
    CheckRowShown(card.facts.channelJumpers, card.channel, entries);
    const DescriptionEntry& list = Entry(entries, card.list, "TComboBox");
    CheckIn(list, card.channel.panel);
    CheckIn(Entry(entries, card.reserved, "TLabel"), card.channel.panel);
    const qsizetype items = Property(list, "Items"_L1).toList().size();
    if (items != card.facts.channelJumpers.count)
        DescriptionFault(QString("%1, property Items").arg(list.name),
            QString("%1 items, where the card has %2 channels").arg(items).arg(card.facts.channelJumpers.count));
}

const DescriptionEntry& NamedEntry(const std::vector<DescriptionEntry>& entries, const QString& name)
{
    const auto entry = std::find_if(entries.begin(), entries.end(), [&](const DescriptionEntry& e) { return e.name == name; });
    if (entry == entries.end())
        DescriptionFault(name, "no such entry, which the card's facts name");
    return *entry;
}

QString JumperEntry(const CardFile::Shown& shown, const JumperRow& row, int index)
{
    return shown.jumpers + QString::number(row.firstNumber + index);
}

QByteArray TheCardSource(const CardFacts& facts)
{
    QByteArray reserved;
    for (const ReservedChannel& channel : facts.reservedChannels)
        reserved += QByteArray(reserved.isEmpty() ? "" : ", ") + "{" + QByteArray::number(channel.channel)
            + ", QStringLiteral(" + Literal(channel.use) + ")}";
    return "// Written by cardsource from the card's card.json as the program is built.\n"
           "#include \"jumpers/CardFacts.h\"\n"
           "\n"
           "const CardFacts& TheCard()\n"
           "{\n"
           "    static const CardFacts facts{\n"
           "        QStringLiteral(" + Literal(facts.name) + "),\n"
           "        " + RowSource(facts.baseJumpers) + ",\n"
           "        " + RowSource(facts.channelJumpers) + ",\n"
           "        {" + reserved + "},\n"
           "    };\n"
           "    return facts;\n"
           "}\n";
}
