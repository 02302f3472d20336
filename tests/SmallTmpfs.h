#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

// A folder on a tmpfs of its own, 20 KiB, holding an older sheet of 12 000 bytes: no room is left
// for a new sheet, which is some hundred kilobytes. Read-only, it refuses every write, also from
// root, who passes over file permissions but not over a file system mounted read-only. Mounting
// takes root (CAP_SYS_ADMIN): where the test runs without it, Problem() says so, and the test
// fails with that reason rather than passing without having tried.
class SmallTmpfs {
public:
    enum Mode { Writable, ReadOnly };

    explicit SmallTmpfs(Mode mode)
    {
        if (!folder_.isValid()) {
            problem_ = QStringLiteral("no temporary folder: ") + folder_.errorString();
            return;
        }
        if (!Run({"mount", "-t", "tmpfs", "-o", "size=20k", "tmpfs", folder_.path()}))
            return;
        mounted_ = true;
        QFile older(OlderFile());
        if (!older.open(QIODevice::WriteOnly) || older.write(OlderBytes()) != OlderBytes().size() || !older.flush()) {
            problem_ = QStringLiteral("the older file could not be written: ") + older.errorString();
            return;
        }
        older.close();
        if (mode == ReadOnly)
            Run({"mount", "-o", "remount,ro", folder_.path()});
    }

    ~SmallTmpfs()
    {
        if (mounted_)
            QProcess::execute(QStringLiteral("umount"), {folder_.path()});
    }

    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    // Empty when the folder is ready.
    QString Problem() const { return problem_; }

    QString FilePath(const QString& name) const { return folder_.filePath(name); }
    QString OlderFile() const { return FilePath(QStringLiteral("keep.pdf")); }

    static QByteArray OlderBytes()
    {
        QByteArray bytes("%PDF-1.4\n% the settings sheet saved before\n");
        for (int i = 0; bytes.size() < 12000; ++i)
            bytes.append(char('0' + i % 10));
        return bytes;
    }

    // Whether the folder holds the older file, byte for byte, and nothing else: no new file, and
    // no temporary file left behind.
    bool HoldsOnlyTheOlderFile() const
    {
        QFile older(OlderFile());
        const QStringList entries = QDir(folder_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        return entries == QStringList{QStringLiteral("keep.pdf")} && older.open(QIODevice::ReadOnly) &&
               older.readAll() == OlderBytes();
    }

private:
    bool Run(QStringList command)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        const QString program = command.takeFirst();
        process.start(program, command);
        if (process.waitForFinished() && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
            return true;
        problem_ = QStringLiteral("%1 %2 failed (%3); mounting a small tmpfs takes root")
                       .arg(program, command.join(u' '), QString::fromLocal8Bit(process.readAll()).trimmed());
        return false;
    }

    QTemporaryDir folder_;
    bool mounted_ = false;
    QString problem_;
};
