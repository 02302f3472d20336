#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One of the options every Qt program accepts (read by QGuiApplication, QApplication and the
// X11 platform), as given: its name without dashes and the value it took, if any.
struct QtOption {
    QString name;
    std::optional<QString> value;
};

// The arguments after the program's name: Qt's own options, and the rest, which are the program's.
struct SplitArguments {
    QList<QtOption> qt;
    QStringList own;
};

// Takes out what Qt 6.4 takes out of argv, the way it does: "-name" or "--name", a value in the
// next argument whatever it looks like, "=value" only for -style, -stylesheet and -qmljsdebugger.
SplitArguments SplitQtOptions(const QStringList& arguments);

// The value of the last of Qt's options with this name, if one was given with a value.
std::optional<QString> QtOptionValue(const QList<QtOption>& options, const QString& name);
