#pragma once

#include <QString>

// However long a value a person pastes, a message, a tool tip or a copied text quotes at most
// this much of it: a page of text in the address box must not make a tool tip wider than the
// screen or a message box that is cut off, while the file name of a deep folder is still
// quoted whole.
inline constexpr qsizetype kQuotedWhole = 120;
inline constexpr qsizetype kQuotedStart = 80;

// The program's messages quote values one way, in double quotes: "3G0", "/tmp/ports.txt". A
// longer value is quoted by its start, an ellipsis and its length in characters,
// "3FO3FO…" (10000 characters); the start never ends inside a character of two UTF-16 units.
inline QString Quoted(const QString& value)
{
    if (value.size() <= kQuotedWhole)
        return u'"' + value + u'"';
    const qsizetype start = value.at(kQuotedStart - 1).isHighSurrogate() ? kQuotedStart - 1 : kQuotedStart;
    return u'"' + value.first(start) + QStringLiteral("…\" (%1 characters)").arg(value.size());
}

// A person's value where it stands bare in a line, "2A9 as typed", or an argument as typed, an
// option's name perhaps with its value: whole while it is short enough to quote whole, and
// otherwise quoted shortened, as Quoted says.
inline QString Echoed(const QString& value)
{
    return value.size() <= kQuotedWhole ? value : Quoted(value);
}

// A reason from the system or Qt ("No space left on device") as it reads after a colon.
inline QString AfterColon(const QString& reason)
{
    return reason.isEmpty() ? reason : reason.front().toLower() + reason.sliced(1);
}
