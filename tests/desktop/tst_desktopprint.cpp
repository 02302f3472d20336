// The real program prints as on a desktop: File > Print Settings Sheet... by its key opens Qt's
// print dialog on the printers of a CUPS scheduler of the test's own, and the page arrives.
#include "tests/CupsFixture.h"
#include "tests/desktop/DesktopWait.h"
#include "tests/desktop/ToolOutput.h"
#include "tests/PdfTools.h"

#include <QtTest>

namespace {

QString ActiveWindow()
{
    return Run("xdotool", {"getactivewindow"}).trimmed();
}

} // namespace

class TestDesktopPrint : public QObject {
    Q_OBJECT

    CupsFixture cups; // the program finds it through CUPS_SERVER, as libcups does
    QProcess program;

private slots:
    void initTestCase()
    {
        const QString fault = cups.StartWithDefaultQueue("Bench_Letter", "Letter");
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        program.start(QStringLiteral(QX_PROGRAM), {});
        QVERIFY(program.waitForStarted());
    }

    void cleanupTestCase()
    {
        program.kill();
        program.waitForFinished();
    }

    // Ctrl+P in the main window, Enter in the dialog: the printer it offers is the test's, and
    // the page arrives on its paper.
    void printKeyPrintsThroughTheDialog()
    {
        QString mainWindow;
        QVERIFY(WaitFor([&] { return !(mainWindow = FindWindow("Setup")).isEmpty(); }, kPatience));
        // The instructions open by themselves shortly after start and take the focus; the
        // main window takes it back as from a task bar.
        QVERIFY(WaitFor([] { return !FindWindow("Instructions for Settings utility").isEmpty(); }, kPatience));
        Run("xdotool", {"windowactivate", "--sync", mainWindow});
        QVERIFY(WaitFor([&] { return ActiveWindow() == mainWindow; }));

        Run("xdotool", {"key", "ctrl+p"});
        QString dialog;
        QVERIFY(WaitFor([&] { return !(dialog = FindWindow("Print Settings Sheet")).isEmpty(); }));
        QVERIFY(WaitFor([&] { return ActiveWindow() == dialog; }));
        Run("xdotool", {"key", "Return"});
        QVERIFY2(cups.WaitForJob("Bench_Letter", 0), qPrintable(cups.Log()));
        QVERIFY(FindWindow("Print Settings Sheet").isEmpty());

        const QString page = cups.Arrived("Bench_Letter");
        QCOMPARE(PdfTools::Pages(page), 1);
        QVERIFY(PdfTools::Run("pdfinfo", {page}).contains(QRegularExpression("Page size: +612 x 792 pts")));
        const QStringList lines = PdfTools::Lines(page);
        QVERIFY2(lines.contains("QX-7700 jumper settings") && lines.contains("300"), qPrintable(lines.join(" | ")));
        QCOMPARE(PdfTools::BaseJumperStates(PdfTools::Page(page, 144)), QString("CCCCCOO"));
    }
};

QTEST_MAIN(TestDesktopPrint)
#include "tst_desktopprint.moc"
