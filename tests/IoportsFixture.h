#pragma once

#include <QString>

// A listing in the format of /proc/ioports under tests/fixtures/ioports/.
inline QString IoportsFixture(const char* name)
{
    return QStringLiteral(QX_FIXTURES "/ioports/") + QLatin1String(name);
}
