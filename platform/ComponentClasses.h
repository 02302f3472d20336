#pragma once

#include "TComponent.h"

#include <QObject>
#include <QStringView>
#include <type_traits>

// The classes a board description can create, by their class names. A class joins with one
// line after its declaration, in its own header:
//
//     QX_REGISTER_COMPONENT_CLASS(TTwoJumper)
//
// What it needs besides, all in its own files:
// - QObject as its first base (a QWidget for a control) and TComponent, its own Q_OBJECT,
//   and a constructor that takes the owner;
// - a Q_PROPERTY with READ and WRITE for each property a description may set, named as the
//   description names it; a nested name (Font.Name) is declared without its dot (FontName).
//   A reference to another entry is a property of that entry's pointer type;
// - for its events, an override of TComponent::EventByName that returns each event member
//   by its name; a handler binds only to an event of exactly its own signature.
using TComponentFactory = TComponent* (*)(TComponent* owner);

bool RegisterComponentClass(const QMetaObject& metaObject, TComponentFactory create);

// A new component of the class named, owned by owner; null when no such class is registered.
TComponent* CreateComponent(QStringView className, TComponent* owner);

template <class T>
bool RegisterComponentClass()
{
    static_assert(std::is_base_of_v<QObject, T> && std::is_base_of_v<TComponent, T>);
    // Without its own Q_OBJECT a class would register under its base's name.
    static_assert(QtPrivate::HasQ_OBJECT_Macro<T>::Value, "a component class needs its own Q_OBJECT");
    return RegisterComponentClass(T::staticMetaObject, [](TComponent* owner) -> TComponent* { return new T(owner); });
}

// Registers when the program starts, in every program that includes the class's header.
#define QX_REGISTER_COMPONENT_CLASS(Class) \
    inline const bool componentClassRegistered##Class = RegisterComponentClass<Class>();
