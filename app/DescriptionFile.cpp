#include "DescriptionFile.h"

#include "DescriptionFault.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <stdexcept>

namespace {

const QStringList kMembers = {"name", "class", "parent", "properties", "events", "references"};

int LineAt(const QByteArray& text, qsizetype offset)
{
    return int(text.left(offset).count('\n')) + 1;
}

QString Text(const QJsonObject& object, const QString& member, const QString& where)
{
    const QJsonValue value = object.value(member);
    if (!value.isUndefined() && !value.isString())
        DescriptionFault(where, "its " + member + " is no text");
    return value.toString();
}

// The members of an object that maps names to names, as events and references are written.
std::vector<std::pair<QString, QString>> NamePairs(const QJsonObject& entry, const QString& member, const QString& where)
{
    const QJsonValue value = entry.value(member);
    if (value.isUndefined())
        return {};
    if (!value.isObject())
        DescriptionFault(where, "its " + member + " are no object of names");
    std::vector<std::pair<QString, QString>> pairs;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it->isString())
            DescriptionFault(where + ", " + member.chopped(1) + " " + it.key(), "no name given");
        pairs.emplace_back(it.key(), it->toString());
    }
    return pairs;
}

std::vector<DescriptionEntry::Property> Properties(const QJsonObject& entry, const QString& where)
{
    const QJsonValue value = entry.value("properties");
    if (value.isUndefined())
        return {};
    if (!value.isArray())
        DescriptionFault(where, "its properties are no list");
    std::vector<DescriptionEntry::Property> properties;
    for (const QJsonValue& item : value.toArray()) {
        const QJsonObject property = item.toObject();
        if (!item.isObject() || property.size() != 1)
            DescriptionFault(where, QString("property %1 is no object of one name and its value").arg(properties.size() + 1));
        properties.push_back({property.begin().key(), property.begin()->toVariant()});
    }
    return properties;
}

DescriptionEntry Entry(const QJsonValue& value, qsizetype index)
{
    const QString numbered = QString("entry %1").arg(index + 1);
    if (!value.isObject())
        DescriptionFault(numbered, "no object");
    const QJsonObject object = value.toObject();
    DescriptionEntry entry;
    entry.name = Text(object, "name", numbered);
    if (entry.name.isEmpty())
        DescriptionFault(numbered, "no name");
    const QString& where = entry.name;
    for (const QString& member : object.keys())
        if (!kMembers.contains(member))
            DescriptionFault(where, "unknown member " + member);
    entry.className = Text(object, "class", where);
    if (entry.className.isEmpty())
        DescriptionFault(where, "no class");
    entry.parent = Text(object, "parent", where);
    entry.properties = Properties(object, where);
    for (const auto& [name, handler] : NamePairs(object, "events", where))
        entry.events.push_back({name, handler});
    for (const auto& [property, target] : NamePairs(object, "references", where))
        entry.references.push_back({property, target});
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

std::vector<DescriptionEntry> ReadDescriptionFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QString("Cannot read the board description %1: %2").arg(path, file.errorString()).toStdString());
    return ParseDescription(file.readAll());
}
