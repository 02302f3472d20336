#include "DescriptionReader.h"

#include "ComponentClasses.h"

#include <QMetaProperty>
#include <QObject>
#include <stdexcept>

namespace {

[[noreturn]] void Fault(const QString& what)
{
    throw std::invalid_argument(("Board description: " + what).toStdString());
}

// A value as a fault names it: its text, or its type where it has no text.
QString Shown(const QVariant& value)
{
    return value.canConvert<QString>() ? value.toString() : QString("a ") + value.metaType().name();
}

} // namespace

DescriptionReader::DescriptionReader(TComponent& root, QHash<QString, TEventHandler> handlers)
    : root_(root)
    , handlers_(std::move(handlers))
{
}

void DescriptionReader::Read(const std::vector<DescriptionEntry>& entries)
{
    std::vector<std::pair<TComponent*, const DescriptionEntry*>> created;
    root_.SetLoading(true);
    for (const DescriptionEntry& entry : entries) {
        TComponent* component = Create(entry);
        component->SetLoading(true);
        for (const auto& property : entry.properties)
            SetProperty(component, property.name, property.value, Shown(property.value));
        for (const auto& event : entry.events)
            Bind(component, event);
        created.emplace_back(component, &entry);
    }
    for (const auto& [component, entry] : created)
        for (const auto& reference : entry->references)
            SetProperty(component, reference.property, QVariant::fromValue(dynamic_cast<QObject*>(Lookup(reference.target))), reference.target);
    for (const auto& [component, entry] : created)
        component->SetLoading(false);
}

TComponent* DescriptionReader::Create(const DescriptionEntry& entry)
{
    if (entry.name == root_.Name())
        return &root_;
    TComponent* component = CreateComponent(entry.className, &root_);
    if (!component)
        Fault("unknown class " + entry.className);
    component->SetName(entry.name);
    Place(component, entry.parent);
    return component;
}

TComponent* DescriptionReader::Lookup(const QString& name) const
{
    TComponent* component = name == root_.Name() ? &root_ : root_.FindComponent(name);
    if (!component)
        Fault("no entry named " + name);
    return component;
}

void DescriptionReader::Place(TComponent* component, const QString& parentName)
{
    if (!parentName.isEmpty() && !component->SetParentComponent(Lookup(parentName)))
        Fault(component->Name() + " cannot be placed on " + parentName);
}

// Tag belongs to every component, and TComponent is no QObject, so it is set here. Every
// other property is a Qt property of the component's class; a nested one (Font.Name) is
// declared without its dot.
void DescriptionReader::SetProperty(TComponent* component, const QString& name, const QVariant& value, const QString& shown)
{
    const auto cannotSet = [&] { Fault("cannot set " + name + " of " + component->Name() + " to " + shown); };
    if (name == u"Tag") {
        bool isNumber = false;
        const qintptr tag = value.toLongLong(&isNumber);
        if (!isNumber)
            cannotSet();
        component->SetTag(tag);
        return;
    }
    auto* object = dynamic_cast<QObject*>(component);
    const QMetaObject* meta = object ? object->metaObject() : nullptr;
    const int index = meta ? meta->indexOfProperty(QString(name).remove(u'.').toLatin1()) : -1;
    if (index < 0)
        Fault("no property " + name + " on " + component->Name());
    if (!meta->property(index).write(object, value))
        cannotSet();
}

void DescriptionReader::Bind(TComponent* component, const DescriptionEntry::Event& event)
{
    const auto handler = handlers_.find(event.handler);
    if (handler == handlers_.end() || !component->EventByName(event.name).Bind(*handler))
        Fault("cannot bind " + event.name + " of " + component->Name() + " to " + event.handler);
}
