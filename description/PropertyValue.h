#pragma once

#include <QMetaEnum>
#include <QMetaProperty>
#include <QVariant>
#include <optional>

// A value as a description writes it, made the property's own type: an enumeration by its
// names (otRight, AlignRight|AlignVCenter), a rectangle from its left, top, width and height,
// a list of texts from texts only, a whole number from a number without a fraction or a text
// in C's notation (0xFFFFFF), within the range of the property's type. A value that already
// has the property's type is taken as it is. Empty when the property cannot take the value.
std::optional<QVariant> PropertyValue(const QMetaProperty& property, const QVariant& value);

// The enumeration a property takes: one declared in its class or in Qt's namespace, which the
// property knows, or one registered with Q_ENUM_NS in a namespace of its own, which its type
// knows. Empty for a property of another type.
std::optional<QMetaEnum> EnumerationOf(const QMetaProperty& property);

// A whole number, as PropertyValue takes it for a property of a number type.
std::optional<qlonglong> WholeNumber(const QVariant& value);

// A value as a fault names it.
QString ShownValue(const QVariant& value);
