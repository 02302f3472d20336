#pragma once

#include "platform/TApplication.h"

#include <QTemporaryDir>
#include <QtTest>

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

// Like QTEST_MAIN, but the application object is ours, so default exception handling,
// the idle event and the font substitutions are those the program runs with.
#define QX_TEST_MAIN(TestObject)                         \
    int main(int argc, char* argv[])                     \
    {                                                    \
        const PrivateUserFolders userFolders;            \
        TApplication application(argc, argv);            \
        TestObject test;                                 \
        QTEST_SET_MAIN_SOURCE_PATH                       \
        return QTest::qExec(&test, argc, argv);          \
    }
