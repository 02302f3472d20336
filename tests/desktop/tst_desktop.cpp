// The real program on an X display under a window manager, started as a user starts it and
// driven through the pointer and the keyboard; what it does is read back from the screen.
#include "DesktopWait.h"
#include "ScreenReading.h"

#include <QThread>
#include <QtTest>
#include <functional>

namespace {

constexpr QRgb kGrey = 0x808080;   // an open jumper's body
constexpr QRgb kMaroon = 0x800000; // a fitted jumper's cap
constexpr QRgb kWhite = 0xFFFFFF;  // the main window's colour

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT

    QProcess program;
    QString mainWindow;
    QRect screen;
    QPoint imageOnScreen;  // the photograph's top-left corner on the screen
    QPoint imageInClient;  // the same in the main window's client coordinates
    QPoint expectedPopup;  // where the Base Address popup's frame must stand

    QPoint RingCentre() const { return imageOnScreen + QPoint(190 + 18, 161 + 43); }

    // Where the popup's client area shows its controls: the panel sits at its top left.
    QPoint PopupClientOrigin() const { return ClientRect(FindWindow("Base Address")).topLeft(); }

    // The pointer moved in 8-pixel steps at the given speed, as the X server sees a hand move it.
    static void Glide(QPoint from, QPoint to, int pixelsPerSecond)
    {
        constexpr int kStep = 8;
        const QPointF way = to - from;
        const qreal length = std::hypot(way.x(), way.y());
        const int steps = std::max(1, qRound(length / kStep));
        const qint64 stepNanoseconds = qint64(length / steps / pixelsPerSecond * 1e9);
        QElapsedTimer clock;
        clock.start();
        for (int i = 1; i <= steps; ++i) {
            while (clock.nsecsElapsed() < i * stepNanoseconds)
                QThread::usleep(500);
            QCursor::setPos(from + (way * i / steps).toPoint());
        }
    }

    static QString ActiveWindow()
    {
        return Run("xdotool", {"getactivewindow"}).trimmed();
    }

    // The pointer comes to the point by a move, also when it is there already.
    static bool Hover(QPoint at)
    {
        QCursor::setPos(at + QPoint(3, 0));
        if (!WaitFor([&] { return QCursor::pos() == at + QPoint(3, 0); }))
            return false;
        QCursor::setPos(at);
        return true;
    }

    // The help opens by itself once, shortly after start; closed from the window manager,
    // it is out of the way of the pointer and the keyboard.
    bool helpDismissed = false;
    bool DismissHelp()
    {
        if (helpDismissed)
            return true;
        QString help;
        if (!WaitFor([&] { return !(help = FindWindow("Instructions for Settings utility")).isEmpty(); }))
            return false;
        // A window the window manager mapped while the main window was still being maximised
        // may not have the focus yet: a click on its title bar gives it, as it would a person.
        const QPoint titleBar(ClientRect(help).center().x(), ClientRect(help).top() - FrameOf(help).top() / 2);
        if (!Hover(titleBar))
            return false;
        Run("xdotool", {"click", "1"});
        if (!WaitFor([&] { return ActiveWindow() == help; }))
            return false;
        Keys({"alt+F4"});
        helpDismissed = WaitFor([] { return FindWindow("Instructions for Settings utility").isEmpty(); });
        return helpDismissed;
    }

    // The Base Address popup, opened from its ring when it is not open yet.
    bool OpenPopup()
    {
        if (!DismissHelp())
            return false;
        if (!FindWindow("Base Address").isEmpty())
            return true;
        return Hover(RingCentre()) && WaitFor([] { return !FindWindow("Base Address").isEmpty(); });
    }

    // A click in the popup's address box and 2A8 typed there: the jumpers on the screen follow,
    // which also shows that the popup was still open after everything sent before.
    bool TypeAddress()
    {
        const QPoint origin = PopupClientOrigin();
        if (!Hover(origin + QPoint(20 + 28, 55 + 10)))
            return false;
        Run("xdotool", {"click", "1"});
        Keys({"ctrl+a", "2", "A", "8"});
        const QList<QRgb> expected{kGrey, kMaroon, kGrey, kMaroon, kGrey, kMaroon, kGrey}; // 2A8: A4, A6, A8 fitted
        return WaitFor([&] {
            for (int n = 0; n < 7; ++n)
                if (ScreenPixel(origin + QPoint(120 + 17, 8 + 20 * n + 9)) != expected[n])
                    return false;
            return true;
        });
    }

    // Maximised, with the photograph drawn centred on the window's outer size, frame included:
    // where every later step finds the photograph and its ring.
    void FindThePhotograph()
    {
        QTRY_COMPARE_WITH_TIMEOUT(ClientRect(mainWindow).width(), screen.width(), kPatience);
        const QMargins frame = FrameOf(mainWindow);
        const QRect client = ClientRect(mainWindow);
        const QSize outer(client.width() + frame.left() + frame.right(), client.height() + frame.top() + frame.bottom());
        imageInClient = QPoint((outer.width() - 400) / 2, (outer.height() - 400) / 2);

        // The client area starts below the menu bar, where the window turns white at its
        // left edge; the photograph's top edge is where white gives way above its middle.
        const auto photographTop = [&] {
            int clientTop = client.y();
            while (clientTop < client.bottom() && ScreenPixel(QPoint(client.x() + 3, clientTop)) != kWhite)
                ++clientTop;
            const int column = client.x() + imageInClient.x() + 200;
            int y = clientTop + imageInClient.y() + 200;
            while (y > clientTop && ScreenPixel(QPoint(column, y - 1)) != kWhite)
                --y;
            imageOnScreen = QPoint(client.x() + imageInClient.x(), y);
            return y - clientTop;
        };
        QTRY_COMPARE_WITH_TIMEOUT(photographTop(), imageInClient.y(), kPatience);

        // The panel's place in the description, moved by as much as the image moved, used
        // as screen coordinates as it stands.
        expectedPopup = imageInClient + QPoint(608 - 195, 8 - 53);
    }

private slots:
    void initTestCase()
    {
        screen = QGuiApplication::primaryScreen()->geometry();
        QCursor::setPos(screen.bottomRight() - QPoint(5, 5));
        program.start(QStringLiteral(QX_PROGRAM), {});
        QVERIFY(program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(!(mainWindow = FindWindow("Setup")).isEmpty(), kPatience);
        FindThePhotograph();
    }

    void cleanupTestCase()
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    }

    // Maximised, with the photograph centred on the window's outer size, frame included.
    void startsMaximisedWithTheBoardCentred()
    {
        QCOMPARE(ClientRect(mainWindow).width(), screen.width());
        QCOMPARE(ScreenPixel(imageOnScreen + QPoint(-1, 20)), kWhite);
        QVERIFY(ScreenPixel(imageOnScreen + QPoint(0, 20)) != kWhite);
    }

    // About 100 ms after start the help window opens by itself, centred over the main window.
    void helpOpensByItself()
    {
        QString help;
        QTRY_VERIFY_WITH_TIMEOUT(!(help = FindWindow("Instructions for Settings utility")).isEmpty(), kPatience);
        const QMargins helpFrame = FrameOf(help);
        const QMargins mainFrame = FrameOf(mainWindow);
        const QRect helpOuter = ClientRect(help) + helpFrame;
        const QRect mainOuter = ClientRect(mainWindow) + mainFrame;
        QVERIFY((helpOuter.center() - mainOuter.center()).manhattanLength() <= 2);
    }

    // Enter presses Start: the help hides and the Base Address popup opens, pinned, so the
    // pointer can wander over the photograph; Done closes it.
    void startOpensThePinnedBaseAddressPopup()
    {
        QString help;
        QTRY_VERIFY_WITH_TIMEOUT(!(help = FindWindow("Instructions for Settings utility")).isEmpty(), kPatience);
        QTRY_COMPARE_WITH_TIMEOUT(ActiveWindow(), help, kPatience);
        Keys({"Return"});
        QTRY_VERIFY_WITH_TIMEOUT(FindWindow("Instructions for Settings utility").isEmpty(), kPatience);
        helpDismissed = true;
        QString popup;
        QTRY_VERIFY_WITH_TIMEOUT(!(popup = FindWindow("Base Address")).isEmpty(), kPatience);
        const QMargins frame = FrameOf(popup);
        QTRY_COMPARE_WITH_TIMEOUT(ClientRect(popup).topLeft() - QPoint(frame.left(), frame.top()), expectedPopup, kPatience);
        QVERIFY(Hover(imageOnScreen + QPoint(60, 200)));
        QVERIFY(TypeAddress());
        QVERIFY(!FindWindow("Base Address").isEmpty());
        const QRect client = ClientRect(popup);
        QVERIFY(Hover(client.topLeft() + QPoint(client.width() - 64 + 29, client.height() - 44 + 12)));
        Run("xdotool", {"click", "1"});
        QTRY_VERIFY_WITH_TIMEOUT(FindWindow("Base Address").isEmpty(), kPatience);
    }

    void hoverOpensThePopupWhereTheDescriptionPutThePanel()
    {
        QVERIFY(DismissHelp());
        QVERIFY(Hover(RingCentre()));
        QString popup;
        QTRY_VERIFY_WITH_TIMEOUT(!(popup = FindWindow("Base Address")).isEmpty(), kPatience);
        const QMargins frame = FrameOf(popup);
        QTRY_COMPARE_WITH_TIMEOUT(ClientRect(popup).topLeft() - QPoint(frame.left(), frame.top()), expectedPopup, kPatience);
        const QRect client = ClientRect(popup);
        QCOMPARE(client.width() + frame.left() + frame.right(), std::max(194, 185 + frame.left() + frame.right()));
        QCOMPARE(client.height(), 153 + 58 + 51);
    }

    // Into the popup: it stays; a click in the address box and the jumpers follow what is
    // typed there.
    void typingAnAddressSetsTheJumpers()
    {
        QVERIFY(OpenPopup());
        QVERIFY(Hover(PopupClientOrigin() + QPoint(100, 180)));
        QVERIFY(TypeAddress());
        QVERIFY(!FindWindow("Base Address").isEmpty());
    }

    // Moved in from the ring, the popup closes once the pointer leaves it.
    void leavingThePinnedPopupClosesIt()
    {
        QVERIFY(OpenPopup());
        QVERIFY(Hover(PopupClientOrigin() + QPoint(100, 180)));
        QVERIFY(Hover(imageOnScreen + QPoint(60, 200)));
        QTRY_VERIFY_WITH_TIMEOUT(FindWindow("Base Address").isEmpty(), kPatience);
    }

    void unpinnedPopupClosesWhenThePointerLeavesForThePhotograph()
    {
        QVERIFY(DismissHelp());
        QVERIFY(Hover(RingCentre()));
        QTRY_VERIFY_WITH_TIMEOUT(!FindWindow("Base Address").isEmpty(), kPatience);
        QVERIFY(Hover(imageOnScreen + QPoint(60, 200)));
        QTRY_VERIFY_WITH_TIMEOUT(FindWindow("Base Address").isEmpty(), kPatience);
    }

    // From the ring to its popup as a person moves: steady small steps, at an easy and at a
    // brisk pace. The popup waits for the pointer and takes the focus as it pins on arrival;
    // leaving it then closes it, through its title bar as well.
    void movingFromARingToItsPopupPinsIt_data()
    {
        QTest::addColumn<QPoint>("ringInImage");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("pixelsPerSecond");
        QTest::addColumn<bool>("leaveThroughTitleBar");
        const QPoint base(190 + 18, 161 + 43);
        const QPoint channel(41 + 85, 316 + 12);
        QTest::newRow("Base Address, 400 px/s") << base << "Base Address" << 400 << false;
        QTest::newRow("Base Address, 1500 px/s") << base << "Base Address" << 1500 << true;
        QTest::newRow("Output Channel, 400 px/s") << channel << "Output Channel" << 400 << true;
        QTest::newRow("Output Channel, 1500 px/s") << channel << "Output Channel" << 1500 << false;
    }

    void movingFromARingToItsPopupPinsIt()
    {
        QFETCH(QPoint, ringInImage);
        QFETCH(QString, caption);
        QFETCH(int, pixelsPerSecond);
        QFETCH(bool, leaveThroughTitleBar);
        QVERIFY(DismissHelp());
        const QPoint ring = imageOnScreen + ringInImage;
        QVERIFY(Hover(ring));
        QString popup;
        QTRY_VERIFY_WITH_TIMEOUT(!(popup = FindWindow(caption)).isEmpty(), kPatience);
        const QRect client = ClientRect(popup);
        const QPoint arrival(client.left() + 20, std::clamp(ring.y(), client.top() + 20, client.bottom() - 20));
        Glide(ring, arrival, pixelsPerSecond);
        QTRY_COMPARE_WITH_TIMEOUT(ActiveWindow(), popup, kPatience);

        if (leaveThroughTitleBar) {
            const QPoint titleBar(client.center().x(), client.top() - FrameOf(popup).top() / 2);
            Glide(arrival, titleBar, pixelsPerSecond);
            Glide(titleBar, titleBar - QPoint(0, 60), pixelsPerSecond);
        } else {
            Glide(arrival, imageOnScreen + QPoint(60, 200), pixelsPerSecond);
        }
        QTRY_VERIFY_WITH_TIMEOUT(FindWindow(caption).isEmpty(), kPatience);

        // Leaving the ring away from the popup, straight up, closes it as before.
        QVERIFY(Hover(ring));
        QTRY_VERIFY_WITH_TIMEOUT(!FindWindow(caption).isEmpty(), kPatience);
        Glide(ring, ring - QPoint(0, 60), pixelsPerSecond);
        QTRY_VERIFY_WITH_TIMEOUT(FindWindow(caption).isEmpty(), kPatience);
    }

    // File, Exit from the keyboard ends the program.
    void fileExitEndsTheProgram()
    {
        QVERIFY(DismissHelp());
        QVERIFY(Hover(imageOnScreen + QPoint(-100, 50)));
        Run("xdotool", {"click", "1"});
        Keys({"alt+f", "e"});
        QVERIFY(program.waitForFinished(kPatience));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
};

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
