#include "WholeFile.h"

#include "MessageText.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

namespace {

// Unbuffered writes say at once how much the device took, and why not all: buffered ones can
// fail at the final flush with no reason given, and the rename would then go ahead.
constexpr QIODevice::OpenMode kCheckedWrites = QIODevice::WriteOnly | QIODevice::Unbuffered;

// A device may take part of a write; the rest is offered again until it takes nothing.
bool WriteAll(QFileDevice& file, const QByteArray& bytes)
{
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

QString WriteDirectly(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    if (!file.open(kCheckedWrites) || !WriteAll(file, bytes))
        return AfterColon(file.errorString());
    return {};
}

} // namespace

QString WriteWholeFile(const QString& fileName, const QByteArray& bytes)
{
    const QFileInfo target(fileName);
    if (target.exists() && !target.isFile() && !target.isDir())
        return WriteDirectly(fileName, bytes);

    // Left uncommitted, the temporary file is removed when file goes.
    QSaveFile file(fileName);
    if (!file.open(kCheckedWrites) || !WriteAll(file, bytes))
        return AfterColon(file.errorString());
    if (::fsync(file.handle()) != 0)
        return AfterColon(qt_error_string(errno));
    if (!file.commit())
        return AfterColon(file.errorString());
    return {};
}
