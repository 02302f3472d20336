#pragma once

#include "platform/TComponent.h"

#include <QObject>
#include <QStringView>
#include <type_traits>

// The classes a board description can create, by their class names. A class joins with one
// line after its declaration, in its own header:
//
//     QX_REGISTER_COMPONENT_CLASS(TTwoJumper)
//
// The header, not the .cpp: the libraries are static, and the linker leaves out a .cpp that
// nothing calls, registration and all; a program that includes the header has the class.
// What the class needs besides, all in its own files:
// - QObject as its first base (a QWidget for a control; QObject itself for a non-visual
//   component) and TComponent, its own Q_OBJECT, and a constructor taking the owner;
// - a Q_PROPERTY with READ and WRITE for each property a description may set, named as the
//   description names it; a nested name (Font.Name) is declared without its dot (FontName).
//   A reference to another entry is a property of that entry's pointer type;
// - for its events, an override of EventByName that returns each event member by its name
//   and ends with its base's. An event is a std::function of any signature; a handler binds
//   only to an event of exactly its own signature.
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
