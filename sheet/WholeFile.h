#pragma once

#include <QByteArray>
#include <QString>

// Writes bytes to the file a person chose, so that a failure never passes for success and never
// costs the file that was there: a new or regular file is written to a temporary file beside it,
// checked at every write, flushed to the disk and only then renamed over it, so the file is
// either the whole of bytes or as it was, and no partial file is left; a device, pipe or socket,
// which a rename would replace rather than write to, takes the bytes directly, checked the same.
// Returns why it failed, in lower case to follow a colon, or else an empty text.
QString WriteWholeFile(const QString& fileName, const QByteArray& bytes);
