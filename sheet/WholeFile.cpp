#include "sheet/WholeFile.h"

#include "jumpers/MessageText.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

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

// The kernel's own file systems hold the files it makes and take no others; there, the temporary
// file a whole write starts with cannot be made, and the reason the system gives for that,
// "no such file or directory", would name the wrong fault.
QString KernelFileSystem(const QFileInfo& target)
{
    const QString type = QString::fromLatin1(QStorageInfo(target.absolutePath()).fileSystemType());
    if (type == u"proc" || type == u"sysfs")
        return QStringLiteral("it lies in the kernel's %1 file system, which holds its own files and takes no others").arg(type);
    return {};
}

} // namespace

QString WriteWholeFile(const QString& fileName, const QByteArray& bytes)
{
    const QFileInfo target(fileName);
    if (target.isDir())
        return QStringLiteral("it is a folder");
    if (target.exists() && !target.isFile())
        return WriteDirectly(fileName, bytes);
    if (const QString kernels = KernelFileSystem(target); !kernels.isEmpty())
        return kernels;
    // Qt's own words for an existing file that cannot be written quote its whole name, however long.
    if (target.exists() && ::access(QFile::encodeName(fileName).constData(), W_OK) != 0)
        return AfterColon(qt_error_string(errno));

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
