/*
 * Turns the JSON text of a board description into entries and checks its form on the way.
 * ParseDescription parses the whole text and hands each element of the list to Entry, which leaves
 * the members to Text, Properties and NamePairs. A failed check throws through DescriptionFault,
 * so the code after a check relies on what it tested, and a caller gets either the full list or an
 * exception. Whether a named class, property or handler exists is not asked here.
 */
#include "description/DescriptionFile.h"

#include "description/DescriptionFault.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

using namespace Qt::StringLiterals;

namespace {

int LineAt(const QByteArray& text, qsizetype offset)
{
    return int(text.left(offset).count('\n')) + 1;
}

QString Text(const QJsonValue& value, QLatin1StringView member, const QString& where)
{
    if (!value.isUndefined() && !value.isString())
        DescriptionFault(where, QString("its %1 is no text").arg(member));
    return value.toString();
}

// An object that maps names to names, as events and references are written.
template <class Pair>
std::vector<Pair> NamePairs(const QJsonValue& value, QLatin1StringView member, QLatin1StringView one, const QString& where)
{
    if (value.isUndefined())
        return {};
    if (!value.isObject())
        DescriptionFault(where, QString("its %1 are no object of names").arg(member));
    std::vector<Pair> pairs;
    const QJsonObject object = value.toObject();
    // QJsonObject keeps its keys sorted, so the pairs come out in the order of their names, not
    // that of the file.
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it->isString())
            DescriptionFault(QString("%1, %2 %3").arg(where, one, it.key()), "no name given");
        pairs.push_back({it.key(), it->toString()});
    }
    return pairs;
}

std::vector<DescriptionEntry::Property> Properties(const QJsonValue& value, const QString& where)
{
    if (value.isUndefined())
        return {};
    if (!value.isArray())
        DescriptionFault(where, "its properties are no list");
    std::vector<DescriptionEntry::Property> properties;
    for (const QJsonValue& item : value.toArray()) {
        const QJsonObject property = item.toObject();
        // toObject turns anything else into an empty object, so the kind is tested on the item
        // itself. The message counts from 1: after two good properties the faulty one is property
        // 3.
        if (!item.isObject() || property.size() != 1)
            DescriptionFault(where, QString("property %1 is no object of one name and its value").arg(properties.size() + 1));
        properties.push_back({property.begin().key(), property.begin()->toVariant()});
    }
    return properties;
}

DescriptionEntry Entry(const QJsonValue& value, qsizetype index)
{
    // Names an entry by its place until its name is known; index 0 is "entry 1".
    const auto numbered = [index] { return QString("entry %1").arg(index + 1); };
    if (!value.isObject())
        DescriptionFault(numbered(), "no object");
    const QJsonObject object = value.toObject();
    DescriptionEntry entry;
    // The name is read ahead of the other members because their faults cite it, wherever it stands
    // in the object.
    const QJsonValue name = object.value("name"_L1);
    if (!name.isUndefined() && !name.isString())
        DescriptionFault(numbered(), "its name is no text");
    entry.name = name.toString();
    if (entry.name.isEmpty())
        DescriptionFault(numbered(), "no name");
    const QString& where = entry.name;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString member = it.key();
        if (member == "name"_L1)
            continue;
        if (member == "class"_L1)
            entry.className = Text(*it, "class"_L1, where);
        else if (member == "parent"_L1)
            entry.parent = Text(*it, "parent"_L1, where);
        else if (member == "properties"_L1)
            entry.properties = Properties(*it, where);
        else if (member == "events"_L1)
            entry.events = NamePairs<DescriptionEntry::Event>(*it, "events"_L1, "event"_L1, where);
        else if (member == "references"_L1)
            entry.references = NamePairs<DescriptionEntry::Reference>(*it, "references"_L1, "reference"_L1, where);
        else
            DescriptionFault(where, "unknown member " + member);
    }
    // Catches a class left out as well as one given as an empty text.
    if (entry.className.isEmpty())
        DescriptionFault(where, "no class");
    return entry;
}

} // namespace

std::vector<DescriptionEntry> ParseDescription(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        DescriptionFault(QString("line %1").arg(LineAt(json, error.offset)), error.errorString());
    if (!document.isArray())
        DescriptionFault("the file", "no list of entries");
    const QJsonArray array = document.array();
    std::vector<DescriptionEntry> entries;
    entries.reserve(std::size_t(array.size()));
    for (qsizetype i = 0; i < array.size(); ++i)
        entries.push_back(Entry(array[i], i));
    return entries;
}
