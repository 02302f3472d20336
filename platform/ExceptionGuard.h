#pragma once

#include <QString>
#include <exception>

// Shows the message of an exception that escaped an event handler; the program goes on.
void ShowException(const QString& message);

// Qt is not built to be unwound through. Wherever Qt calls into the kit or a handler, an
// exception is caught right there, reported, and Qt carries on as if the call had returned.
template <class Function>
void Guarded(Function&& function) noexcept
{
    try {
        function();
    } catch (const std::exception& error) {
        ShowException(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowException(QStringLiteral("Unknown error"));
    }
}
