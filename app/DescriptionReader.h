#pragma once

#include "BoardDescription.h"
#include "Events.h"

#include <QHash>

class TForm;

// Reads a description into a form: creates every entry in order (owned by the form), sets
// its properties, binds its events to the form's handlers, and resolves the references once
// every entry exists. Nothing is bound until its properties are set, so no handler runs
// while the description is read. An unknown class, property, event, handler or name is a
// fault of the description and throws.
class DescriptionReader {
public:
    DescriptionReader(TForm& root, QHash<QString, TNotifyEvent> handlers);

    void Read(const std::vector<DescriptionEntry>& entries);

private:
    TComponent* Create(const DescriptionEntry& entry);
    TComponent* Lookup(const QString& name) const;
    void Place(TComponent* component, const QString& parentName);
    void Bind(TComponent* component, const DescriptionEntry::Event& event);

    TForm& root_;
    QHash<QString, TNotifyEvent> handlers_;
};
