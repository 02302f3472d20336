#pragma once

#include <QTemporaryDir>
#include <QtGlobal>

// What Qt keeps for a user (a file dialog's last folder, its runtime folder) goes to a folder
// of the test's own, made before the application and removed after it, so that a run leaves
// nothing behind and reads nothing a person's desktop left.
class PrivateUserFolders {
public:
    PrivateUserFolders()
    {
        qputenv("XDG_CONFIG_HOME", folder_.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_CACHE_HOME", folder_.filePath(QStringLiteral("cache")).toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", folder_.path().toLocal8Bit());
    }

private:
    QTemporaryDir folder_;
};
