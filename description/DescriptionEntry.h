#pragma once

#include <QString>
#include <QVariant>
#include <vector>

// One entry of a board description, the contents of the main window as data. Entries are
// created in order; within one parent that order is the child order. A property's value is
// as the description's file gives it (a text, a number, a truth value or a list of them),
// made the property's own type when it is set (PropertyValue.h).
struct DescriptionEntry {
    struct Property {
        QString name;
        QVariant value;
        bool operator==(const Property&) const = default;
    };
    // An event of the component and the name of the main window's handler that receives it.
    struct Event {
        QString name;
        QString handler;
        bool operator==(const Event&) const = default;
    };
    // A property that names another entry; resolved once every entry exists.
    struct Reference {
        QString property;
        QString target;
        bool operator==(const Reference&) const = default;
    };

    QString name;
    QString className;
    QString parent; // empty for components without a parent control
    std::vector<Property> properties;
    std::vector<Event> events;
    std::vector<Reference> references;
    bool operator==(const DescriptionEntry&) const = default;
};
