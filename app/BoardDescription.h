#pragma once

#include <QString>
#include <QVariant>
#include <vector>

// A board description: the contents of the main window as data. Entries are created in
// order; within one parent that order is the child order.
struct DescriptionEntry {
    struct Property {
        QString name;
        QVariant value;
    };
    // An event of the component and the name of the main window's handler that receives it.
    struct Event {
        QString name;
        QString handler;
    };
    // A property that names another entry; resolved once every entry exists.
    struct Reference {
        QString property;
        QString target;
    };

    QString name;
    QString className;
    QString parent; // empty for components without a parent control
    std::vector<Property> properties;
    std::vector<Event> events;
    std::vector<Reference> references;
};

// This card's description; its first entry is the main window itself.
const std::vector<DescriptionEntry>& BoardDescription();
