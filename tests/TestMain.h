#pragma once

#include "platform/TApplication.h"
#include "tests/PrivateUserFolders.h"

#include <QtTest>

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
