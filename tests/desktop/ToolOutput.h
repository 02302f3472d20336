#pragma once

#include <QProcess>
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
