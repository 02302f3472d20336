#pragma once

#include "tests/PrivateUserFolders.h"

#include <QCoreApplication>
#include <QtTest>

// QX_TEST_MAIN for a test of what runs on Qt Core alone: the command line, the card's facts,
// the programs it starts. No widget, font or display is made, as in the program's answers.
#define QX_CORE_TEST_MAIN(TestObject)                    \
    int main(int argc, char* argv[])                     \
    {                                                    \
        const PrivateUserFolders userFolders;            \
        QCoreApplication application(argc, argv);        \
        TestObject test;                                 \
        QTEST_SET_MAIN_SOURCE_PATH                       \
        return QTest::qExec(&test, argc, argv);          \
    }
