/*
 * Builds a form's components from description entries. Read makes two passes: the first creates
 * each component, places it, sets its properties and binds its events; the second resolves
 * references, which may therefore name later entries. Parents are looked up during the first pass,
 * so a parent's entry must come before those of its children. The root and the components are
 * marked as loading until both passes are done.
 */
#include "description/DescriptionReader.h"

#include "description/DescriptionFault.h"
#include "description/PropertyValue.h"
#include "platform/ComponentClasses.h"

#include <QMetaProperty>
#include <QObject>
#include <stdexcept>

namespace {

QString ClassOf(TComponent* component)
{
    // The cast goes across from TComponent to the QObject that the component may also be; it gives
    // null when there is none.
    const auto* object = dynamic_cast<const QObject*>(component);
    return object ? object->metaObject()->className() : "component";
}

} // namespace

DescriptionReader::DescriptionReader(TComponent& root, QHash<QString, TEventHandler> handlers)
    : root_(root)
    , handlers_(std::move(handlers))
{
}

void DescriptionReader::Read(const std::vector<DescriptionEntry>& entries)
{
    // Points into the caller's entries, which must stay unchanged until Read returns.
    std::vector<std::pair<TComponent*, const DescriptionEntry*>> created;
    root_.SetLoading(true);
    for (const DescriptionEntry& entry : entries) {
        TComponent* component = Create(entry);
        component->SetLoading(true);
        for (const auto& property : entry.properties)
            SetProperty(component, property.name, property.value);
        for (const auto& event : entry.events)
            Bind(component, event);
        created.emplace_back(component, &entry);
    }
    for (const auto& [component, entry] : created)
        for (const auto& reference : entry->references)
            Refer(component, reference);
    // Loading ends only after the last reference is set. A root with an entry of its own is
    // released in its turn here; the call after the loop serves a root without one.
    for (const auto& [component, entry] : created)
        component->SetLoading(false);
    root_.SetLoading(false);
}

TComponent* DescriptionReader::Create(const DescriptionEntry& entry)
{
    // An entry with the form's exact name describes the form itself, so nothing is created and its
    // class and parent go unused. Lookup ignores case: for a root MainForm, an entry "mainform"
    // passes this test and is then refused as a second entry.
    if (entry.name == root_.Name())
        return &root_;
    if (Lookup(entry.name))
        DescriptionFault(entry.name, "a second entry of this name");
    TComponent* component = CreateComponent(entry.className, &root_);
    if (!component)
        DescriptionFault(entry.name, "unknown class " + entry.className);
    // Named before it is placed, because the faults in Place cite the component's name.
    component->SetName(entry.name);
    Place(component, entry.parent);
    return component;
}

TComponent* DescriptionReader::Lookup(const QString& name) const
{
    return name.compare(root_.Name(), Qt::CaseInsensitive) == 0 ? &root_ : root_.FindComponent(name);
}

void DescriptionReader::Place(TComponent* component, const QString& parentName)
{
    if (parentName.isEmpty())
        return;
    TComponent* parent = Lookup(parentName);
    if (!parent)
        DescriptionFault(component->Name(), "no entry named " + parentName + " to be placed on");
    // The component already has its name and owner here, so an entry that gives itself as parent
    // can find itself.
    if (parent == component)
        DescriptionFault(component->Name(), "cannot be placed on itself");
    if (!component->SetParentComponent(parent))
        DescriptionFault(component->Name(), "cannot be placed on " + parentName);
}

// Tag belongs to every component, and TComponent is no QObject, so it is set here. Every
// other property is a Qt property of the component's class; a nested one (Font.Name) is
// declared without its dot.
void DescriptionReader::SetProperty(TComponent* component, const QString& name, const QVariant& value)
{
    // Made only for a fault: every property of the description passes here.
    const auto where = [&] { return component->Name() + ", property " + name; };
    const auto cannotTake = [&] { DescriptionFault(where(), "cannot be " + ShownValue(value)); };
    if (name == u"Tag") {
        const std::optional<qlonglong> tag = WholeNumber(value);
        // The round trip through qintptr shows whether the number fits: with 32-bit pointers
        // 4294967296 would become 0, differ, and be refused.
        if (!tag || qintptr(*tag) != *tag)
            cannotTake();
        component->SetTag(qintptr(*tag));
        return;
    }
    auto* object = dynamic_cast<QObject*>(component);
    const QMetaProperty property = PropertyByName(object, name);
    if (!property.isValid())
        DescriptionFault(where(), "no such property of " + ClassOf(component));
    const std::optional<QVariant> typed = PropertyValue(property, value);
    if (!typed)
        cannotTake();
    try {
        // cannotTake throws std::invalid_argument, which is no std::runtime_error, so the handler
        // below lets it pass and its message gets no second prefix.
        if (!property.write(object, *typed))
            cannotTake();
    } catch (const std::runtime_error& error) {
        // A picture that cannot be read.
        throw std::runtime_error(DescriptionFaultMessage(where(), QString::fromUtf8(error.what())));
    }
}

void DescriptionReader::Refer(TComponent* component, const DescriptionEntry::Reference& reference)
{
    const auto where = [&] { return component->Name() + ", reference " + reference.property; };
    TComponent* target = Lookup(reference.target);
    if (!target)
        DescriptionFault(where(), "no entry named " + reference.target);
    auto* object = dynamic_cast<QObject*>(component);
    const QMetaProperty property = PropertyByName(object, reference.property);
    if (!property.isValid())
        DescriptionFault(where(), "no such property of " + ClassOf(component));
    // The target is handed over as a plain QObject pointer; Qt casts it to the class the property
    // declares, and write fails when the target is of another class.
    if (!property.write(object, QVariant::fromValue(dynamic_cast<QObject*>(target))))
        DescriptionFault(where(), "cannot refer to " + reference.target + ", a " + ClassOf(target));
}

void DescriptionReader::Bind(TComponent* component, const DescriptionEntry::Event& event)
{
    const auto where = [&] { return component->Name() + ", event " + event.name; };
    const auto handler = handlers_.find(event.handler);
    if (handler == handlers_.end())
        DescriptionFault(where(), "no handler named " + event.handler);
    if (!component->EventByName(event.name).Bind(*handler))
        DescriptionFault(where(), "no such event of " + ClassOf(component) + ", or the handler " + event.handler + " takes other arguments");
}

QMetaProperty DescriptionReader::PropertyByName(const QObject* object, const QString& name)
{
    const QMetaObject* meta = object ? object->metaObject() : nullptr;
    // A component that is no QObject and a name the class lacks both end at -1, so callers need
    // only test isValid.
    const int index = meta ? meta->indexOfProperty(QString(name).remove(u'.').toLatin1()) : -1;
    return index < 0 ? QMetaProperty() : meta->property(index);
}

QHash<QString, TEventHandler> IdleHandlers(const std::vector<DescriptionEntry>& entries)
{
    QHash<QString, TEventHandler> handlers;
    // A handler named by several events is simply inserted again under the same key.
    for (const DescriptionEntry& entry : entries)
        for (const DescriptionEntry::Event& event : entry.events)
            handlers.insert(event.handler, [](TComponent*) { });
    return handlers;
}
