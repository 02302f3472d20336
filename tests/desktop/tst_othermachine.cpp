// The real program checks another machine's ports as a person asks it to: File > Check Another
// Machine's Ports... opens a listing through the file dialog, answered by keyboard, and the Base
// Address panel on the screen and Copy say what it claims; File > Check This Machine's Ports
// goes back.
#include "tests/desktop/DesktopWait.h"
#include "tests/desktop/ScreenReading.h"

#include <QClipboard>
#include <QtTest>

namespace {

QString ActiveWindow()
{
    return Run("xdotool", {"getactivewindow"}).trimmed();
}

// The pointer comes to the point by a move, also when it is there already.
bool Hover(QPoint at)
{
    QCursor::setPos(at + QPoint(3, 0));
    if (!WaitFor([&] { return QCursor::pos() == at + QPoint(3, 0); }))
        return false;
    QCursor::setPos(at);
    return true;
}

// The dialog, by its caption, "Check Another Machine's Ports": xdotool's expressions take a
// backslash before the apostrophe for the end of the text, so any character stands for it.
QString FileDialog()
{
    return Run("xdotool", {"search", "--onlyvisible", "--name", "^Check Another Machine.s Ports$"}).section('\n', 0, 0).trimmed();
}

// The text's pixels in an area of the screen: those much darker than the panel around them.
int Ink(const QRect& area)
{
    const QImage image = ScreenArea(area);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 96;
    return ink;
}

} // namespace

class TestOtherMachine : public QObject {
    Q_OBJECT

    QProcess program;
    QString mainWindow;

private slots:
    void initTestCase()
    {
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(5, 5));
        program.start(QStringLiteral(QX_PROGRAM), {});
        QVERIFY(program.waitForStarted());
        QVERIFY(WaitFor([&] { return !(mainWindow = FindWindow("Setup")).isEmpty(); }, kPatience));
    }

    void cleanupTestCase()
    {
        program.kill();
        program.waitForFinished();
    }

    void anotherMachinesListingThroughTheMenu()
    {
        // Start in the instructions opens the Base Address panel, pinned, beside the photograph.
        QString help;
        QVERIFY(WaitFor([&] { return !(help = FindWindow("Instructions for Settings utility")).isEmpty(); }, kPatience));
        QVERIFY(WaitFor([&] { return ActiveWindow() == help; }));
        Keys({"Return"});
        QString popup;
        QVERIFY(WaitFor([&] { return !(popup = FindWindow("Base Address")).isEmpty(); }));

        // 2A8 typed in its box, which the listing claims and the common table does not.
        const QPoint origin = ClientRect(popup).topLeft();
        QVERIFY(Hover(origin + QPoint(20 + 28, 55 + 10)));
        Run("xdotool", {"click", "1"});
        Keys({"ctrl+a", "2", "A", "8"});
        const QList<QRgb> jumpers{kGrey, kMaroon, kGrey, kMaroon, kGrey, kMaroon, kGrey};
        QVERIFY(WaitFor([&] {
            for (int n = 0; n < 7; ++n)
                if (ScreenPixel(origin + QPoint(120 + 17, 8 + 20 * n + 9)) != jumpers[n])
                    return false;
            return true;
        }));
        const QRect portsLine(origin + QPoint(4, 4), QSize(92, 48));
        const QRect overlapLine(origin + QPoint(4, 100), QSize(92, 46));
        const QImage overlapBefore = ScreenArea(overlapLine);
        QCOMPARE(Ink(portsLine), 0);

        // From the main window's File menu, by keyboard, as its fourth command.
        Run("xdotool", {"windowactivate", "--sync", mainWindow});
        QVERIFY(WaitFor([&] { return ActiveWindow() == mainWindow; }));
        Keys({"alt+f", "Down", "Down", "Down", "Return"});
        QString dialog;
        QVERIFY(WaitFor([&] { return !(dialog = FileDialog()).isEmpty(); }));
        QVERIFY(WaitFor([&] { return ActiveWindow() == dialog; }));
        const QString listing = QStringLiteral(QX_FIXTURES "/ioports/nested.txt");
        Run("xdotool", {"type", "--delay", "20", listing});
        Keys({"Return"});
        QVERIFY(WaitFor([] { return FileDialog().isEmpty(); }));

        // The panel names the listing and the nearest free addresses, and its overlap line changes.
        // Under mutter the panel leaves the screen for a moment as it goes back on top once the
        // dialog has closed.
        QVERIFY(WaitFor([] { return !FindWindow("Base Address").isEmpty(); }));
        QVERIFY(WaitFor([&] { return Ink(portsLine) > 0 && ScreenArea(overlapLine) != overlapBefore; }));

        Keys({"ctrl+shift+c"});
        const QString claimed = "ports 2A8-2AF overlap serial (2A8-2AF), claimed in \"";
        QVERIFY(WaitFor([&] { return QGuiApplication::clipboard()->text().contains(claimed); }));
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY2(copied.contains("nested.txt\", another machine's listing\n"), qPrintable(copied));

        // And back: this machine's own ports, where the common table leaves 2A8 free.
        Run("xdotool", {"windowactivate", "--sync", mainWindow});
        QVERIFY(WaitFor([&] { return ActiveWindow() == mainWindow; }));
        Keys({"alt+f", "Down", "Down", "Down", "Down", "Return"});
        QVERIFY(WaitFor([&] { return Ink(portsLine) == 0; }));
        Keys({"ctrl+shift+c"});
        QVERIFY(WaitFor([&] { return !QGuiApplication::clipboard()->text().contains("another machine's listing"); }));
    }
};

QTEST_MAIN(TestOtherMachine)
#include "tst_othermachine.moc"
