#include "tests/CoreTestMain.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

constexpr int EntryPointCount = 33;

// The probe's line of bound entry points: a 1 at each of the given numbers (from 1, in the
// maker's order), a 0 elsewhere.
QString BoundPattern(const QList<int>& numbers)
{
    QString pattern(EntryPointCount, '0');
    for (int number : numbers)
        pattern[number - 1] = '1';
    return pattern;
}

QList<int> AllEntryPoints()
{
    QList<int> numbers;
    for (int number = 1; number <= EntryPointCount; ++number)
        numbers << number;
    return numbers;
}

// Where the loader may look for the library, and where the probe runs.
enum class Placement { Nowhere, OnLibraryPath, InWorkingDirectory };

} // namespace

Q_DECLARE_METATYPE(Placement)

class TestDriver : public QObject {
    Q_OBJECT

private slots:
    void bindDriver_data()
    {
        QTest::addColumn<QString>("library");
        QTest::addColumn<Placement>("placement");
        QTest::addColumn<int>("bindings");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("bound");
        QTest::addColumn<int>("cards");
        QTest::addColumn<int>("loads");

        const QString complete = COMPLETE_DRIVER;
        const QString partial = PARTIAL_DRIVER;
        const QString none = BoundPattern({});
        QTest::newRow("not present") << QString() << Placement::Nowhere << 2 << false << none << 0 << 0;
        QTest::newRow("partial") << partial << Placement::OnLibraryPath << 1 << false << BoundPattern({ 2, 12, 33 }) << 0 << 1;
        QTest::newRow("partial, bound again, loads again")
            << partial << Placement::OnLibraryPath << 2 << false << BoundPattern({ 2, 12, 33 }) << 0 << 2;
        QTest::newRow("complete") << complete << Placement::OnLibraryPath << 1 << true << BoundPattern(AllEntryPoints()) << 3 << 1;
        QTest::newRow("complete, bound again, loaded once")
            << complete << Placement::OnLibraryPath << 3 << true << BoundPattern(AllEntryPoints()) << 3 << 1;
        QTest::newRow("only in the working directory") << complete << Placement::InWorkingDirectory << 1 << false << none << 0 << 0;
    }

    // Each case binds in a fresh process: the loader reads its search path once, at start.
    void bindDriver()
    {
        QFETCH(QString, library);
        QFETCH(Placement, placement);
        QFETCH(int, bindings);

        QTemporaryDir workingDirectory;
        QVERIFY(workingDirectory.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("LD_LIBRARY_PATH");
        if (placement == Placement::OnLibraryPath)
            environment.insert("LD_LIBRARY_PATH", QFileInfo(library).absolutePath());
        if (placement == Placement::InWorkingDirectory)
            QVERIFY(QFile::copy(library, workingDirectory.filePath("QXDRIVER.dll")));

        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.setWorkingDirectory(workingDirectory.path());
        probe.start(DRIVER_PROBE, { QString::number(bindings) });
        QVERIFY(probe.waitForFinished());
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 0);
        QCOMPARE(probe.readAllStandardError(), QByteArray());

        QMap<QString, QString> report;
        for (const QString& line : QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
            report.insert(line.section(' ', 0, 0), line.section(' ', 1));
        QTEST(report.value("present") == "1", "present");
        QTEST(report.value("bound"), "bound");
        QTEST(report.value("cards").toInt(), "cards");
        QTEST(report.value("loads").toInt(), "loads");
    }
};

QX_CORE_TEST_MAIN(TestDriver)
#include "tst_driver.moc"
