/*
 * Turns a card's JSON into checked facts, compares these with the entries of the card's
 * description, and writes them out as C++ source. Parsing judges the JSON alone: that a named
 * panel or label exists, has the right class and sits in the right place comes out only in
 * CheckDescriptionShows, which takes the parsed result. The first fault found ends the work by an
 * exception, so a CardFile that is returned has passed all of the parser's checks. A one-of row is
 * split over two lists, its facts and its controls, which are matched by index and have to grow
 * together.
 */
#include "tools/cardfacts/CardFile.h"

#include "description/DescriptionFault.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>

#include <algorithm>
#include <set>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The address lines an I/O port address has.
constexpr int kAddressLines = 16;

// Never returns, so the code after a failed check can use the value as checked.
[[noreturn]] void Fault(const QString& where, const QString& what)
{
    throw std::invalid_argument(QString("Card facts: %1: %2").arg(where, what).toStdString());
}

// An empty where stands for the top level of the file and gives the bare member; "oneOfRows 1" and
// "count" give "oneOfRows 1, count".
QString Place(const QString& where, const QString& member)
{
    return where.isEmpty() ? QString(member) : QString("%1, %2").arg(where, member);
}

// The object's members, each named in members, all of them there, or in optional.
QJsonObject Members(const QJsonValue& value, const QString& where, std::initializer_list<QLatin1StringView> members,
                    std::initializer_list<QLatin1StringView> optional = {})
{
    if (!value.isObject())
        Fault(where.isEmpty() ? "the file" : where, "no object");
    const QJsonObject object = value.toObject();
    // Unknown members are looked for before missing ones, so a misspelt "titel" is reported as it
    // was written and not as a "title" that is not given.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (std::find(members.begin(), members.end(), it.key()) == members.end()
            && std::find(optional.begin(), optional.end(), it.key()) == optional.end())
            Fault(Place(where, it.key()), "no member of this kind");
    for (QLatin1StringView member : members)
        if (!object.contains(member))
            Fault(Place(where, member), "not given");
    return object;
}

// An absent member reads as an undefined value, which is no string, and so ends in the same fault
// as a number or an empty text.
QString Text(const QJsonObject& object, QLatin1StringView member, const QString& where)
{
    const QJsonValue value = object.value(member);
    if (!value.isString() || value.toString().isEmpty())
        Fault(Place(where, member), "no text");
    return value.toString();
}

int Whole(const QJsonObject& object, QLatin1StringView member, const QString& where, int lowest, int highest)
{
    // The -1 merely fills in for a value that is no number; isDouble is what rejects it, so the
    // check holds for ranges that include -1 too.
    const QJsonValue value = object.value(member);
    const double number = value.toDouble(-1);
    if (!value.isDouble() || number != double(qint64(number)) || number < lowest || number > highest)
        Fault(Place(where, member), QString("no whole number from %1 to %2").arg(lowest).arg(highest));
    return int(number);
}

// The first number has to be read before the count, whose limit depends on it. With highestNumber
// 15 and first 3 the count may be 1 to 13, and 3 + 13 - 1 = 15 is the last number. A row is never
// empty.
JumperRow Row(const QJsonObject& row, const QString& where, int highestNumber)
{
    JumperRow jumpers{Text(row, "prefix"_L1, where), Whole(row, "first"_L1, where, 0, highestNumber), 0};
    jumpers.count = Whole(row, "count"_L1, where, 1, highestNumber + 1 - jumpers.firstNumber);
    return jumpers;
}

// Reserved numbers are the jumpers' own numbers, not indexes into the row: a row with first 4 and
// count 3 takes 4, 5 and 6. An empty list is accepted.
std::vector<ReservedEntry> Reserved(const QJsonValue& value, const JumperRow& row, const QString& where)
{
    if (!value.isArray())
        Fault(where, "no list");
    std::vector<ReservedEntry> reserved;
    std::set<int> seen;
    for (const QJsonValue& item : value.toArray()) {
        // Each item that passes adds one entry, so the size plus one is the item's place in the
        // list, counted from 1.
        const QString at = QString("%1 %2").arg(where).arg(reserved.size() + 1);
        const QJsonObject entry = Members(item, at, {"number"_L1, "use"_L1});
        const int last = row.firstNumber + row.count - 1;
        reserved.push_back({Whole(entry, "number"_L1, at, row.firstNumber, last), Text(entry, "use"_L1, at)});
        if (!seen.insert(reserved.back().number).second)
            Fault(Place(at, "number"_L1), "reserved twice");
    }
    return reserved;
}

// Lower-case ASCII letters, digits and inner hyphens, from a letter: a word a command line's
// option, a JSON member and a sentence can all take.
QString Word(const QJsonObject& object, QLatin1StringView member, const QString& where)
{
    // Takes "channel" and "ad-channel", but not "Channel", "2nd", "ad--channel" or "channel-".
    static const QRegularExpression word("^[a-z][a-z0-9]*(-[a-z0-9]+)*$");
    const QString text = Text(object, member, where);
    if (!word.match(text).hasMatch())
        Fault(Place(where, member), QString("\"%1\" is no lower-case word").arg(text));
    return text;
}

// A name the program's file can take on any system it is installed on: printable ASCII, no
// folder, nothing a shell or a package reads otherwise.
QString FileName(const QJsonObject& object, QLatin1StringView member)
{
    // The first character must be a letter or a digit, so the name can begin neither with a
    // hyphen, like an option, nor with a dot, like a hidden file.
    static const QRegularExpression name("^[A-Za-z0-9][A-Za-z0-9._+-]*$");
    const QString text = Text(object, member, {});
    if (!name.match(text).hasMatch())
        Fault(QString(member), QString("\"%1\" is no program's file name").arg(text));
    return text;
}

// Appends the row's facts to facts and returns only its controls. The caller has to append those
// to its own list once for each call, or the two lists no longer match by index.
CardFile::ShownOneOf OneOfRow(const QJsonValue& value, const QString& where, CardFacts& facts)
{
    const QJsonObject row = Members(value, where,
        {"option"_L1, "title"_L1, "prefix"_L1, "first"_L1, "count"_L1, "panel"_L1, "jumpers"_L1, "list"_L1,
         "reservedLabel"_L1, "reserved"_L1});
    // Numbers of a one-of row go up to 255; the limit of the address lines does not apply here.
    OneOfFacts oneOf{Word(row, "option"_L1, where), Text(row, "title"_L1, where), Row(row, where, 255), {}};
    oneOf.reserved = Reserved(row.value("reserved"_L1), oneOf.jumpers, Place(where, "reserved"_L1));
    // Runs before the new row is appended, so the row is not compared with itself.
    for (const OneOfFacts& other : facts.oneOfRows)
        if (other.option == oneOf.option)
            Fault(Place(where, "option"_L1), QString("\"%1\" is another row's option too").arg(oneOf.option));
    facts.oneOfRows.push_back(std::move(oneOf));
    return {{Text(row, "panel"_L1, where), Text(row, "jumpers"_L1, where)}, Text(row, "list"_L1, where),
            Text(row, "reservedLabel"_L1, where)};
}

// Finds the entry by name and insists on its exact class name; a derived class would not do. The
// reference points into entries and lasts only as long as that vector is unchanged.
const DescriptionEntry& Entry(const std::vector<DescriptionEntry>& entries, const QString& name, const QString& className)
{
    const DescriptionEntry& entry = NamedEntry(entries, name);
    if (entry.className != className)
        DescriptionFault(name, QString("a %1, where the card's facts want a %2").arg(entry.className, className));
    return entry;
}

// Looks at the direct parent only: a control in a group inside the panel counts as outside it.
void CheckIn(const DescriptionEntry& entry, const QString& panel)
{
    if (entry.parent != panel)
        DescriptionFault(entry.name, QString("not in %1, its row's panel").arg(panel));
}

// A property that is not set gives an invalid QVariant. Callers rely on how it converts: a label
// without Caption has an empty text, and a list without Items has no items.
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
    // Called for its checks alone; the panel must exist and be of this class before its children
    // are counted.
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
    // The count and the loop below work together. If the panel holds 7 jumpers and each of the
    // row's 7 different names is found in it, no jumper is left over. Further labels are allowed,
    // since captions are only searched.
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

// A braced initialiser in the field order of JumperRow, such as {QStringLiteral("A"), 3, 7}. A
// change to the order of those fields has to be made here too.
QByteArray RowSource(const JumperRow& row)
{
    return "{QStringLiteral(" + Literal(row.prefix) + "), " + QByteArray::number(row.firstNumber) + ", "
        + QByteArray::number(row.count) + "}";
}

// The calibration's supporter and displays, each display a result list, a run button and,
// where one is named, a control a pass hides.
CardFile::Calibration Calibration(const QJsonValue& value)
{
    const QString where = "calibration";
    const QJsonObject calibration = Members(value, where, {"supporter"_L1, "displays"_L1});
    CardFile::Calibration names{Text(calibration, "supporter"_L1, where), {}};
    const QJsonValue displays = calibration.value("displays"_L1);
    // A calibration needs at least one display, whereas the list of one-of rows may be empty.
    if (!displays.isArray() || displays.toArray().isEmpty())
        Fault(Place(where, "displays"), "no list of displays");
    for (const QJsonValue& item : displays.toArray()) {
        const QString at = QString("%1, displays %2").arg(where).arg(names.displays.size() + 1);
        const QJsonObject display = Members(item, at, {"list"_L1, "button"_L1}, {"hidden"_L1});
        // A missing "hidden" is stored as an empty text, which later means that there is no such
        // control. Text refuses an empty one in the file, so the two cases can't be confused.
        names.displays.push_back({Text(display, "list"_L1, at), Text(display, "button"_L1, at),
                                  display.contains("hidden"_L1) ? Text(display, "hidden"_L1, at) : QString()});
    }
    return names;
}

} // namespace

// Reads the top level first, then the address row, the one-of rows and last the calibration, so of
// several faults the earliest in this order is reported, whatever their order in the file.
CardFile ParseCardFile(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        Fault(QString("line %1").arg(json.left(error.offset).count('\n') + 1), error.errorString());
    // A document that is an array is passed on as a null value, so that Members reports it as "the
    // file: no object".
    const QJsonObject card = Members(document.isObject() ? QJsonValue(document.object()) : QJsonValue(), {},
        {"name"_L1, "program"_L1, "addressRow"_L1, "oneOfRows"_L1}, {"calibration"_L1});
    const QJsonObject address = Members(card.value("addressRow"_L1), "addressRow",
        {"prefix"_L1, "first"_L1, "count"_L1, "panel"_L1, "jumpers"_L1, "box"_L1, "actual"_L1, "overlap"_L1, "ports"_L1});
    CardFile file;
    file.facts.name = Text(card, "name"_L1, {});
    file.facts.program = FileName(card, "program"_L1);
    // The highest number is 15, as lines count from 0, so a row starting at 3 holds at most 13
    // jumpers.
    file.facts.baseJumpers = Row(address, "addressRow", kAddressLines - 1);
    file.address = {Text(address, "panel"_L1, "addressRow"), Text(address, "jumpers"_L1, "addressRow")};
    file.box = Text(address, "box"_L1, "addressRow");
    file.actual = Text(address, "actual"_L1, "addressRow");
    file.overlap = Text(address, "overlap"_L1, "addressRow");
    file.ports = Text(address, "ports"_L1, "addressRow");
    const QJsonValue rows = card.value("oneOfRows"_L1);
    if (!rows.isArray())
        Fault("oneOfRows", "no list");
    // The place in the message is worked out before the row is appended, so the first row is
    // "oneOfRows 1".
    for (const QJsonValue& row : rows.toArray())
        file.oneOfRows.push_back(OneOfRow(row, QString("oneOfRows %1").arg(file.oneOfRows.size() + 1), file.facts));
    if (card.contains("calibration"_L1))
        file.calibration = Calibration(card.value("calibration"_L1));
    return file;
}

// Returns quietly when the description agrees with the facts. The rows' panels are checked before
// the controls that must lie in them.
void CheckDescriptionShows(const CardFile& card, const std::vector<DescriptionEntry>& entries)
{
    for (const DescriptionEntry& entry : entries) {
        // A supporter that does not set CardNameA is accepted; one that does must give the name
        // exactly, upper and lower case included.
        const QVariant name = Property(entry, "CardNameA"_L1);
        if (entry.className == "TSetupSupporter"_L1 && name.isValid() && name.toString() != card.facts.name)
            DescriptionFault(QString("%1, property CardNameA").arg(entry.name),
                QString("\"%1\", where the card's facts name it \"%2\"").arg(name.toString(), card.facts.name));
    }
    CheckRowShown(card.facts.baseJumpers, card.address, entries);
    CheckIn(Entry(entries, card.box, "TEdit"), card.address.panel);
    for (const QString& label : {card.actual, card.overlap, card.ports})
        CheckIn(Entry(entries, label, "TLabel"), card.address.panel);
    // Both lists are read with the same index, which holds for a card from ParseCardFile; one put
    // together by hand must have lists of equal length.
    for (std::size_t n = 0; n < card.oneOfRows.size(); ++n) {
        const OneOfFacts& facts = card.facts.oneOfRows[n];
        const CardFile::ShownOneOf& shown = card.oneOfRows[n];
        CheckRowShown(facts.jumpers, shown.jumpers, entries);
        const DescriptionEntry& list = Entry(entries, shown.list, "TComboBox");
        CheckIn(list, shown.jumpers.panel);
        CheckIn(Entry(entries, shown.reservedLabel, "TLabel"), shown.jumpers.panel);
        // A list without Items counts as 0 and always fails here, because a row has at least one
        // jumper.
        const qsizetype items = Property(list, "Items"_L1).toList().size();
        if (items != facts.jumpers.count)
            DescriptionFault(QString("%1, property Items").arg(list.name),
                QString("%1 items, where the card's row %2 has %3 jumpers").arg(items).arg(facts.jumpers.prefix).arg(facts.jumpers.count));
    }
    if (!card.calibration)
        return;
    // The calibration's controls may lie in any panel, and the hidden one may be of any class; it
    // only has to exist.
    Entry(entries, card.calibration->supporter, "TSetupSupporter");
    for (const CardFile::CalibrationDisplay& display : card.calibration->displays) {
        Entry(entries, display.list, "TListBox");
        Entry(entries, display.button, "TButton");
        if (!display.hidden.isEmpty())
            NamedEntry(entries, display.hidden);
    }
}

// Takes the first entry of that name. The reference points into entries, so the caller must keep
// the vector alive and unchanged while using it.
const DescriptionEntry& NamedEntry(const std::vector<DescriptionEntry>& entries, const QString& name)
{
    const auto entry = std::find_if(entries.begin(), entries.end(), [&](const DescriptionEntry& e) { return e.name == name; });
    if (entry == entries.end())
        DescriptionFault(name, "no such entry, which the card's facts name");
    return *entry;
}

// The index counts from 0 and the name carries the jumper's number: with first 3, index 0 gives
// BaseJumper3 and index 6 BaseJumper9.
QString JumperEntry(const CardFile::Shown& shown, const JumperRow& row, int index)
{
    return shown.jumpers + QString::number(row.firstNumber + index);
}

// Writes nested braces without field names, so the order here must follow the fields of CardFacts,
// OneOfFacts and ReservedEntry. Texts pass through Literal, which keeps quotes and backslashes
// from ending or changing the string.
QByteArray TheCardSource(const CardFacts& facts)
{
    QByteArray rows;
    for (const OneOfFacts& row : facts.oneOfRows) {
        QByteArray reserved;
        for (const ReservedEntry& entry : row.reserved)
            reserved += QByteArray(reserved.isEmpty() ? "" : ", ") + "{" + QByteArray::number(entry.number)
                + ", QStringLiteral(" + Literal(entry.use) + ")}";
        // Each row ends with a comma, the last one too, which a braced list allows; without rows
        // the braces stay empty.
        rows += "            {QStringLiteral(" + Literal(row.option) + "), QStringLiteral(" + Literal(row.title) + "), "
            + RowSource(row.jumpers) + ", {" + reserved + "}},\n";
    }
    return "// Written by cardsource from the card's card.json as the program is built.\n"
           "#include \"jumpers/CardFacts.h\"\n"
           "\n"
           "const CardFacts& TheCard()\n"
           "{\n"
           "    static const CardFacts facts{\n"
           "        QStringLiteral(" + Literal(facts.name) + "),\n"
           "        QStringLiteral(" + Literal(facts.program) + "),\n"
           "        " + RowSource(facts.baseJumpers) + ",\n"
           "        {\n" + rows + "        },\n"
           "    };\n"
           "    return facts;\n"
           "}\n";
}
