#pragma once

#include "setupctrls/Accessibility.h"

#include <QAccessible>
#include <QStringList>
#include <QtTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

// What a screen reader would hear of the program: its accessible interfaces, and the checked
// states announced, by the accessible names of what changed, in order.
inline QStringList& AnnouncedChanges()
{
    static QStringList announced;
    return announced;
}

// The program's accessible interfaces, with every change of a checked state noted; events
// reach the update handler only while accessibility is active, and without an assistive
// technology listening, only the platform can make it so.
inline void ListenAsAScreenReader()
{
    InstallAccessibility();
    QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
        if (event->type() == QAccessible::StateChanged
            && static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().checked)
            AnnouncedChanges() << event->accessibleInterface()->text(QAccessible::Name);
    });
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    QVERIFY(QAccessible::isActive());
}

inline QAccessibleInterface* Accessible(QObject* object)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    if (!accessible)
        qFatal("no accessible interface");
    return accessible;
}
