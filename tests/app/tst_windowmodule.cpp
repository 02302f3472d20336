/*
 * Runs the built program as a child process, next to a copy of it that stands alone in a temporary
 * folder, and compares status, output and error text. init makes the copy before a test row and
 * cleanup removes it after; RunProgram starts either one in that folder. Command-line questions
 * must get the same answer from both, while requests that need the window must fail in the lone
 * copy with one clear message.
 */
#include "tests/CoreTestMain.h"

#include <QFile>
#include <QProcess>

namespace {

struct Run {
    // Stays -1 when the run gave no proper result; the tests expect 0, 1 or 2, so such a run
    // cannot pass.
    int status = -1;
    QByteArray output;
    QByteArray error;
};

Run RunProgram(const QString& program, const QStringList& arguments, const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Lets the program run where there is no display; the rest of the environment is passed on as
    // it is.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // A program that does not start, takes over 30 seconds or crashes gives the default Run, with
    // status -1 and empty texts.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

} // namespace

// The program's own file answers on the command line with Qt Core alone; what needs the window
// is in its window module, found relative to the program. A copy of the program without its
// modules shows which is which.
class TestWindowModule : public QObject {
    Q_OBJECT

private slots:
    // Runs before each data row, while folder_ lives as long as the test object; mkpath also
    // succeeds when bin is there already.
    void init()
    {
        QVERIFY(folder_.isValid());
        lone_ = folder_.filePath(QStringLiteral("bin/qx7700-setup"));
        QVERIFY(QDir(folder_.path()).mkpath(QStringLiteral("bin")));
        QVERIFY(QFile::copy(QStringLiteral(QX_PROGRAM), lone_));
        // The owner needs the right to execute, or the copy could not be started.
        QVERIFY(QFile::setPermissions(lone_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // QFile::copy does not overwrite, so a copy left behind would make the next init fail.
    void cleanup() { QFile::remove(lone_); }

    void answersWithoutModule_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("an address") << QStringList{"--address", "2A8"};
        QTest::newRow("jumpers as JSON") << QStringList{"--jumpers", "A4,A6", "--json"};
        QTest::newRow("the free addresses of a listing") << QStringList{"--free", "--ioports", "/dev/null"};
        QTest::newRow("help") << QStringList{"--help"};
        QTest::newRow("version") << QStringList{"--version"};
        QTest::newRow("a mistyped option") << QStringList{"--addres", "2A8"};
        QTest::newRow("a bad channel") << QStringList{"--channel", "9"};
    }

    void answersWithoutModule()
    {
        QFETCH(QStringList, arguments);
        const Run whole = RunProgram(QStringLiteral(QX_PROGRAM), arguments, folder_.path());
        const Run lone = RunProgram(lone_, arguments, folder_.path());
        // Without this, two runs that both failed would compare equal, -1 with -1 and empty text
        // with empty text.
        QVERIFY(whole.status == 0 || whole.status == 2);
        QCOMPARE(lone.status, whole.status);
        QCOMPARE(lone.output, whole.output);
        QCOMPARE(lone.error, whole.error);
    }

    void windowNeedsModule_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("the window") << QStringList{};
        QTest::newRow("the window with Qt's options") << QStringList{"-platform", "offscreen"};
        QTest::newRow("the sheet") << QStringList{"--sheet", "sheet.pdf"};
        // Here the sheet itself would go to standard output, so the empty output checked below
        // also shows that no part of it was written.
        QTest::newRow("the sheet on standard output") << QStringList{"--address", "2A8", "--sheet=-"};
    }

    void windowNeedsModule()
    {
        QFETCH(QStringList, arguments);
        const Run lone = RunProgram(lone_, arguments, folder_.path());
        QCOMPARE(lone.status, 1);
        QCOMPARE(lone.output, QByteArray());
        const QString error = QString::fromLocal8Bit(lone.error);
        // The text between the parentheses is compared only for the module's file name, as the
        // rest depends on where the copy lies.
        QVERIFY2(error.startsWith(u"qx7700-setup: the program's window is missing (") && error.contains(u"qx7700-window.so")
                     && error.endsWith(u"); install the program again\n"),
                 qPrintable(error));
        // "sheet.pdf" is a relative name and the program's working folder is folder_, so this is
        // where a sheet would appear.
        QVERIFY(!QFile::exists(folder_.filePath(QStringLiteral("sheet.pdf"))));
    }

private:
    QTemporaryDir folder_;
    QString lone_;
};

QX_CORE_TEST_MAIN(TestWindowModule)
#include "tst_windowmodule.moc"
