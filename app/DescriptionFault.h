#pragma once

#include <QString>

// A fault of a board description, which stops the start: where names the place (an entry
// and its property, event or reference, or a line of the file), what says what is wrong.
// Throws std::invalid_argument.
[[noreturn]] void DescriptionFault(const QString& where, const QString& what);
