#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// What a desktop tool (xdotool, xwininfo, weston-debug...) prints, once it has ended.
inline QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The first visible top-level window with this exact caption, or an empty text.
inline QString FindWindow(const QString& caption)
{
    return Run("xdotool", {"search", "--onlyvisible", "--name", "^" + QRegularExpression::escape(caption) + "$"})
        .section('\n', 0, 0)
        .trimmed();
}
