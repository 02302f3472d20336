#pragma once

#include "description/DescriptionEntry.h"
#include "platform/Events.h"

#include <QHash>
#include <QMetaProperty>

class TComponent;

// Reads a description into a form: creates every entry in order (owned by the form), sets
// its properties, binds its events to the form's handlers, and resolves the references once
// every entry exists. Nothing is bound until its properties are set, so no handler runs
// while the description is read. An unknown class, property, event, handler or name is a
// fault of the description and throws, naming the entry and its property, event or
// reference (DescriptionFault.h), as does a value, handler or reference of a type that the
// property or event does not take.
//
// The reader knows no class of the kit: each class registers itself and declares its
// properties and events beside its own code (see ComponentClasses.h).
class DescriptionReader {
public:
    DescriptionReader(TComponent& root, QHash<QString, TEventHandler> handlers);

    void Read(const std::vector<DescriptionEntry>& entries);

private:
    TComponent* Create(const DescriptionEntry& entry);
    // Null when no entry has that name.
    TComponent* Lookup(const QString& name) const;
    void Place(TComponent* component, const QString& parentName);
    void SetProperty(TComponent* component, const QString& name, const QVariant& value);
    void Refer(TComponent* component, const DescriptionEntry::Reference& reference);
    void Bind(TComponent* component, const DescriptionEntry::Event& event);
    // Invalid when the object has no such Qt property.
    static QMetaProperty PropertyByName(const QObject* object, const QString& name);

    TComponent& root_;
    QHash<QString, TEventHandler> handlers_;
};

// A handler that does nothing for each handler the entries name, all of them notify events:
// for reading a description whose window's handlers never run, as a benchmark of start-up or
// a check of what it builds does.
QHash<QString, TEventHandler> IdleHandlers(const std::vector<DescriptionEntry>& entries);
