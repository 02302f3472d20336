#pragma once

#include <QString>
#include <QVariant>

class TComponent;

// The published properties a description may set, by name. Each returns false when the
// component has no such property (or cannot take that value).
bool SetComponentProperty(TComponent& component, const QString& name, const QVariant& value);
bool SetComponentReference(TComponent& component, const QString& property, TComponent* target);
