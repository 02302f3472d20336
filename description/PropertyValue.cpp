#include "description/PropertyValue.h"

#include <QMetaEnum>
#include <QRect>
#include <QStringList>
#include <cmath>

namespace {

std::optional<QVariant> EnumerationValue(const QMetaEnum& enumeration, const QVariant& value)
{
    if (value.metaType() != QMetaType::fromType<QString>())
        return std::nullopt;
    const QByteArray names = value.toString().toLatin1();
    bool known = false;
    const int number = enumeration.isFlag() ? enumeration.keysToValue(names, &known) : enumeration.keyToValue(names, &known);
    if (!known)
        return std::nullopt;
    return QVariant(number);
}

std::optional<QVariant> RectangleValue(const QVariant& value)
{
    if (value.metaType() != QMetaType::fromType<QVariantList>())
        return std::nullopt;
    const QVariantList numbers = value.toList();
    if (numbers.size() != 4)
        return std::nullopt;
    int sides[4];
    for (int i = 0; i < 4; ++i) {
        const std::optional<qlonglong> number = WholeNumber(numbers[i]);
        if (!number || *number != int(*number))
            return std::nullopt;
        sides[i] = int(*number);
    }
    return QRect(sides[0], sides[1], sides[2], sides[3]);
}

std::optional<QVariant> TextsValue(const QVariant& value)
{
    if (value.metaType() != QMetaType::fromType<QVariantList>())
        return std::nullopt;
    QStringList texts;
    for (const QVariant& item : value.toList()) {
        if (item.metaType() != QMetaType::fromType<QString>())
            return std::nullopt;
        texts.append(item.toString());
    }
    return texts;
}

bool IsNumberType(QMetaType type)
{
    switch (type.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

// The number in the property's type, if it fits there: converted back, it must be the same.
std::optional<QVariant> NumberValue(QMetaType type, const QVariant& value)
{
    const std::optional<qlonglong> number = WholeNumber(value);
    if (!number)
        return std::nullopt;
    QVariant typed(*number);
    if (!typed.convert(type) || typed.toLongLong() != *number)
        return std::nullopt;
    return typed;
}

} // namespace

std::optional<QMetaEnum> EnumerationOf(const QMetaProperty& property)
{
    if (property.isEnumType())
        return property.enumerator();
    const QMetaType type = property.metaType();
    const QMetaObject* scope = type.flags().testFlag(QMetaType::IsEnumeration) ? type.metaObject() : nullptr;
    if (!scope)
        return std::nullopt;
    const QByteArray name(type.name());
    const int index = scope->indexOfEnumerator(name.mid(name.lastIndexOf(':') + 1));
    if (index < 0)
        return std::nullopt;
    return scope->enumerator(index);
}

std::optional<qlonglong> WholeNumber(const QVariant& value)
{
    bool isNumber = false;
    qlonglong number = 0;
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return value.toLongLong();
    case QMetaType::Double: {
        const double real = value.toDouble();
        if (std::trunc(real) != real || std::fabs(real) > 9.0e15)
            return std::nullopt;
        return qlonglong(real);
    }
    case QMetaType::QString:
        number = value.toString().toLongLong(&isNumber, 0);
        break;
    default:
        break;
    }
    if (!isNumber)
        return std::nullopt;
    return number;
}

std::optional<QVariant> PropertyValue(const QMetaProperty& property, const QVariant& value)
{
    const QMetaType type = property.metaType();
    if (const std::optional<QMetaEnum> enumeration = EnumerationOf(property))
        return EnumerationValue(*enumeration, value);
    if (value.metaType() == type)
        return value;
    if (type == QMetaType::fromType<QRect>())
        return RectangleValue(value);
    if (type == QMetaType::fromType<QStringList>())
        return TextsValue(value);
    if (IsNumberType(type))
        return NumberValue(type, value);
    if (type.flags().testFlag(QMetaType::PointerToQObject))
        return value;
    return std::nullopt;
}

QString ShownValue(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return '"' + value.toString() + '"';
    case QMetaType::QVariantList: {
        QStringList items;
        for (const QVariant& item : value.toList())
            items.append(ShownValue(item));
        return '[' + items.join(", ") + ']';
    }
    default:
        return value.canConvert<QString>() ? value.toString() : QString("a ") + value.metaType().name();
    }
}
