#pragma once

#include <QString>

// The program's messages quote values one way, in double quotes: "3G0", "/tmp/ports.txt".
inline QString Quoted(const QString& value)
{
    return u'"' + value + u'"';
}

// A reason from the system or Qt ("No space left on device") as it reads after a colon.
inline QString AfterColon(const QString& reason)
{
    return reason.isEmpty() ? reason : reason.front().toLower() + reason.sliced(1);
}
