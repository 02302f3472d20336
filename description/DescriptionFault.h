#pragma once

#include <QString>
#include <string>

// A fault of a board description, which stops the start: where names the place (an entry
// and its property, event or reference, or a line of the file), what says what is wrong.
// Throws std::invalid_argument.
[[noreturn]] void DescriptionFault(const QString& where, const QString& what);

// The message of such a fault, for a failure that keeps its own kind of exception.
std::string DescriptionFaultMessage(const QString& where, const QString& what);
