#include "cards/qx7700/CardDescription.h"
#include "description/DescriptionReader.h"
#include "description/PackedDescription.h"
#include "description/PropertyValue.h"
#include "platform/TForm.h"
#include "setupctrls/SetupCtrls.h"
#include "tests/TestMain.h"

#include <QFile>
#include <QRect>
#include <algorithm>

namespace {

// A built value as text: an enumeration by its names, a rectangle and a list as the file
// writes them.
QString Shown(const QMetaProperty& property, const QVariant& value)
{
    if (const std::optional<QMetaEnum> enumeration = EnumerationOf(property))
        return enumeration->isFlag() ? QString(enumeration->valueToKeys(value.toInt())) : QString(enumeration->valueToKey(value.toInt()));
    if (value.metaType() == QMetaType::fromType<QRect>()) {
        const QRect rect = value.toRect();
        return ShownValue(QVariantList{rect.left(), rect.top(), rect.width(), rect.height()});
    }
    if (value.metaType() == QMetaType::fromType<QStringList>())
        return ShownValue(QVariant(value.toStringList()).toList());
    return ShownValue(value);
}

QMetaProperty PropertyOf(const QObject* object, const QString& name)
{
    return object->metaObject()->property(object->metaObject()->indexOfProperty(QString(name).remove(u'.').toLatin1()));
}

// The component a control sits in: its nearest ancestor that is a component.
QString ParentOf(const QObject* object, const DescriptionEntry& entry)
{
    const auto* widget = qobject_cast<const QWidget*>(object);
    if (!widget || widget->isWindow())
        return entry.parent;
    for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget())
        if (const auto* component = dynamic_cast<const TComponent*>(parent))
            return component->Name();
    return {};
}

// What an entry built, read back from its component: its class and parent, then each of its
// properties, events and references in the entry's order (events and references sorted,
// as their order means nothing).
QStringList Built(const TComponent& root, const DescriptionEntry& entry)
{
    const TComponent* component = entry.name == root.Name() ? &root : root.FindComponent(entry.name);
    const auto* object = dynamic_cast<const QObject*>(component);
    if (!object)
        return {entry.name + " was not built"};
    // The window the description is read into is made by whoever reads it, not by its entry.
    const QString className = component == &root ? entry.className : QString(object->metaObject()->className());
    const QString parent = ParentOf(object, entry);
    QStringList lines{entry.name + ": " + className + (parent.isEmpty() ? QString() : " on " + parent)};
    for (const DescriptionEntry::Property& property : entry.properties) {
        const QString value = property.name == u"Tag"
            ? QString::number(component->Tag())
            : Shown(PropertyOf(object, property.name), PropertyOf(object, property.name).read(object));
        lines.append(QString("    %1 = %2").arg(property.name, value));
    }
    QStringList bindings;
    for (const DescriptionEntry::Event& event : entry.events)
        bindings.append(QString("    %1 -> %2").arg(event.name, event.handler));
    for (const DescriptionEntry::Reference& reference : entry.references) {
        const auto* target = dynamic_cast<const TComponent*>(PropertyOf(object, reference.property).read(object).value<QObject*>());
        bindings.append(QString("    %1 => %2").arg(reference.property, target ? target->Name() : "nothing"));
    }
    bindings.sort();
    return lines + bindings;
}

std::vector<QStringList> BuiltFrom(const std::vector<DescriptionEntry>& description)
{
    TForm root(nullptr);
    root.SetName("MainForm");
    DescriptionReader(root, IdleHandlers(description)).Read(description);
    std::vector<QStringList> built;
    for (const DescriptionEntry& entry : description)
        built.push_back(Built(root, entry));
    return built;
}

QStringList Joined(const std::vector<QStringList>& entries)
{
    QStringList lines;
    for (const QStringList& entry : entries)
        lines += entry;
    return lines;
}

QStringList RecordedTree()
{
    QFile file(QX_FIXTURES "/description/built.txt");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

class TestCardDescription : public QObject {
    Q_OBJECT

private slots:
    // The recorded tree is what the description in code built when the file replaced it. A
    // change to the description changes it too: when they differ, what was built is written
    // beside the test, to be compared and copied over the recorded tree.
    void buildsTheRecordedTree()
    {
        const QStringList built = Joined(BuiltFrom(ReadPackedDescription(kCardDescriptionPath)));
        const QStringList recorded = RecordedTree();
        if (built != recorded) {
            QFile file("description-built.txt");
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
            file.write((built.join(u'\n') + u'\n').toUtf8());
        }
        QVERIFY(!recorded.isEmpty());
        for (qsizetype i = 0; i < std::min(built.size(), recorded.size()); ++i)
            QCOMPARE(built[i], recorded[i]);
        QCOMPARE(built.size(), recorded.size());
    }
};

QX_TEST_MAIN(TestCardDescription)
#include "tst_carddescription.moc"
