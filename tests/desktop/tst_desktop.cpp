// The real program on an X display under a window manager, started as a user starts it and
// driven through the pointer and the keyboard; what it does is read back from the screen.
#include "tests/desktop/RealProgram.h"

#include <QtTest>
#include <functional>

namespace {

// A popup that closes "at once" closes within this; one that waits for a pointer on its way
// waits 500 ms of rest before it gives up.
constexpr int kAtOnce = 400;

bool Shown(const QString& caption)
{
    return !FindWindow(caption).isEmpty();
}

bool ClosesAtOnce(const QString& caption)
{
    return WaitFor([&] { return !Shown(caption); }, kAtOnce);
}

// The pointer moved as a hand moves it, by a program of its own, while the test looks at the
// screen: xdotool's moves in 8-pixel steps at the given speed.
void StartGlide(QProcess& glide, QPoint from, QPoint to, int pixelsPerSecond)
{
    constexpr int kPixelsAMove = 8;
    const QPointF way = to - from;
    const qreal length = std::hypot(way.x(), way.y());
    const int steps = std::max(1, qRound(length / kPixelsAMove));
    QStringList arguments;
    for (int i = 1; i <= steps; ++i) {
        const QPoint at = from + (way * i / steps).toPoint();
        arguments << "mousemove" << QString::number(at.x()) << QString::number(at.y()) << "sleep"
                  << QString::number(length / steps / pixelsPerSecond, 'f', 4);
    }
    glide.start("xdotool", arguments);
    glide.waitForStarted();
}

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

    // The help opens by itself once, shortly after start; closed from the window manager,
    // it is out of the way of the pointer and the keyboard.
    bool helpDismissed = false;
    bool DismissHelp()
    {
        helpDismissed = helpDismissed || CloseInstructions();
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
        const auto photograph = FindPhotograph(mainWindow);
        QVERIFY2(photograph, "the photograph is drawn centred on the window's outer size");
        imageInClient = photograph->inClient;
        imageOnScreen = photograph->onScreen;

        // The panel's place in the description, moved by as much as the image moved, used
        // as screen coordinates as it stands.
        expectedPopup = imageInClient + QPoint(608 - 195, 8 - 53);
    }

    // A fresh program, as a person starts it again.
    bool Restart()
    {
        program.kill();
        program.waitForFinished();
        QCursor::setPos(screen.bottomRight() - QPoint(5, 5));
        program.start(QStringLiteral(QX_PROGRAM), {});
        if (!program.waitForStarted() || !WaitFor([&] { return !(mainWindow = FindWindow("Setup")).isEmpty(); }, kPatience))
            return false;
        // The instructions open by themselves over the middle of the photograph, where it is
        // measured; on a busy machine they can be there before it is.
        helpDismissed = false;
        if (!DismissHelp())
            return false;
        FindThePhotograph();
        return !QTest::currentTestFailed();
    }

    // From the ring straight into the Base Address popup, which pins it on arrival.
    bool ArriveInBaseAddress(QString& popup)
    {
        if (!OpenPopup())
            return false;
        popup = FindWindow("Base Address");
        const QRect client = ClientRect(popup);
        Glide(RingCentre(), client.topLeft() + QPoint(100, 180), 600);
        return WaitFor([&] { return ActiveWindow() == popup; });
    }

    // A press on the frame, held while the pointer moves, as a person drags a window; the grip
    // is given from the client area's top-left corner, or from its bottom-left for a resize.
    void DragFrame(const QString& popup, QPoint grip, QPoint drag, bool resize)
    {
        const QRect client = ClientRect(popup);
        const QPoint at = resize ? QPoint(client.left() + grip.x(), client.bottom() + 1 + FrameOf(popup).bottom() / 2)
                                 : client.topLeft() + grip;
        Glide(QCursor::pos(), at, 600);
        Run("xdotool", {"mousedown", "1"});
        Glide(at, at + drag, 400);
        Run("xdotool", {"mouseup", "1"});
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
        QCOMPARE(ScreenPixel(imageOnScreen + QPoint(-1, 380)), kWhite);
        QVERIFY(ScreenPixel(imageOnScreen + QPoint(0, 380)) != kWhite);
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
        QTRY_COMPARE_WITH_TIMEOUT(ActiveWindow(), help, kStep);
        Keys({"Return"});
        QTRY_VERIFY_WITH_TIMEOUT(FindWindow("Instructions for Settings utility").isEmpty(), kStep);
        helpDismissed = true;
        QString popup;
        QTRY_VERIFY_WITH_TIMEOUT(!(popup = FindWindow("Base Address")).isEmpty(), kStep);
        const QMargins frame = FrameOf(popup);
        QTRY_COMPARE_WITH_TIMEOUT(ClientRect(popup).topLeft() - QPoint(frame.left(), frame.top()), expectedPopup, kStep);
        QVERIFY(Hover(imageOnScreen + QPoint(60, 200)));
        QVERIFY(TypeAddress());
        QVERIFY(!FindWindow("Base Address").isEmpty());
        const QRect client = ClientRect(popup);
        QVERIFY(Hover(client.topLeft() + QPoint(client.width() - 64 + 29, client.height() - 44 + 12)));
        Run("xdotool", {"click", "1"});
        QTRY_VERIFY_WITH_TIMEOUT(FindWindow("Base Address").isEmpty(), kStep);
    }

    void hoverOpensThePopupWhereTheDescriptionPutThePanel()
    {
        QVERIFY(DismissHelp());
        QVERIFY(Hover(RingCentre()));
        QString popup;
        QTRY_VERIFY_WITH_TIMEOUT(!(popup = FindWindow("Base Address")).isEmpty(), kStep);
        const QMargins frame = FrameOf(popup);
        QTRY_COMPARE_WITH_TIMEOUT(ClientRect(popup).topLeft() - QPoint(frame.left(), frame.top()), expectedPopup, kStep);
        const QRect client = ClientRect(popup);
        QCOMPARE(client.width() + frame.left() + frame.right(), std::max(194, 185 + frame.left() + frame.right()));
        // Taller than the panel, its memo of 58 and the 51 below make, on purpose: the memo
        // grows until it shows the panel's lines whole (a compositing manager may show the
        // window's new size a moment after its place).
        QTRY_VERIFY_WITH_TIMEOUT(ClientRect(popup).height() > 153 + 58 + 51, kStep);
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
        QTRY_VERIFY_WITH_TIMEOUT(FindWindow("Base Address").isEmpty(), kStep);
    }

    void unpinnedPopupClosesWhenThePointerLeavesForThePhotograph()
    {
        QVERIFY(DismissHelp());
        QVERIFY(Hover(RingCentre()));
        QTRY_VERIFY_WITH_TIMEOUT(!FindWindow("Base Address").isEmpty(), kStep);
        QVERIFY(Hover(imageOnScreen + QPoint(60, 200)));
        QTRY_VERIFY_WITH_TIMEOUT(FindWindow("Base Address").isEmpty(), kStep);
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
        QTRY_VERIFY_WITH_TIMEOUT(!(popup = FindWindow(caption)).isEmpty(), kStep);
        const QRect client = ClientRect(popup);
        const QPoint arrival(client.left() + 20, std::clamp(ring.y(), client.top() + 20, client.bottom() - 20));
        Glide(ring, arrival, pixelsPerSecond);
        QTRY_COMPARE_WITH_TIMEOUT(ActiveWindow(), popup, kStep);

        if (leaveThroughTitleBar) {
            const QPoint titleBar(client.center().x(), client.top() - FrameOf(popup).top() / 2);
            Glide(arrival, titleBar, pixelsPerSecond);
            Glide(titleBar, titleBar - QPoint(0, 60), pixelsPerSecond);
        } else {
            Glide(arrival, imageOnScreen + QPoint(60, 200), pixelsPerSecond);
        }
        QTRY_VERIFY_WITH_TIMEOUT(FindWindow(caption).isEmpty(), kStep);

        // Leaving the ring away from the popup, straight up, closes it as before.
        QVERIFY(Hover(ring));
        QTRY_VERIFY_WITH_TIMEOUT(!FindWindow(caption).isEmpty(), kStep);
        Glide(ring, ring - QPoint(0, 60), pixelsPerSecond);
        QVERIFY2(ClosesAtOnce(caption), "leaving the ring away from the popup closes it at once");
    }

    // Pinned by moving into it, the popup is dragged by its title bar or resized from its
    // bottom edge as any window: it stays open while the window manager moves it, and opens
    // again where it was left.
    void aPopupPinnedOnArrivalMovesAndResizes_data()
    {
        QTest::addColumn<QPoint>("grip");  // from the client area's top-left, frame outside it
        QTest::addColumn<QPoint>("drag");
        QTest::addColumn<bool>("resize");
        QTest::newRow("up by the title bar") << QPoint(90, -10) << QPoint(0, -80) << false;
        QTest::newRow("left by the title bar") << QPoint(90, -10) << QPoint(-80, 0) << false;
        QTest::newRow("right by the title bar") << QPoint(90, -10) << QPoint(80, 0) << false;
        QTest::newRow("taller from the bottom edge") << QPoint(90, 0) << QPoint(0, 40) << true;
    }

    void aPopupPinnedOnArrivalMovesAndResizes()
    {
        QFETCH(QPoint, grip);
        QFETCH(QPoint, drag);
        QFETCH(bool, resize);
        QString popup;
        QVERIFY(ArriveInBaseAddress(popup));
        const QRect before = ClientRect(popup);
        DragFrame(popup, grip, drag, resize);
        const QRect moved = resize ? before.adjusted(0, 0, drag.x(), drag.y()) : before.translated(drag);
        QVERIFY2(WaitFor([&] { return ClientRect(popup) == moved; }), "the popup went where it was dragged");
        QVERIFY2(Shown("Base Address"), "a popup being moved or resized stays open");

        // Left for the photograph it closes; the ring opens it again where it was left.
        Glide(QCursor::pos(), imageOnScreen + QPoint(60, 200), 600);
        QVERIFY2(ClosesAtOnce("Base Address"), "left after the move, the popup closes");
        QVERIFY(Hover(RingCentre()));
        QVERIFY2(WaitFor([&] { return Shown("Base Address") && ClientRect(popup) == moved; }), "it opens where it was left");

        // And back, for the next test.
        QVERIFY(ArriveInBaseAddress(popup));
        DragFrame(popup, grip, -drag, resize);
        QVERIFY(WaitFor([&] { return ClientRect(popup) == before; }));
        Glide(QCursor::pos(), imageOnScreen + QPoint(60, 200), 600);
        QVERIFY(ClosesAtOnce("Base Address"));
    }

    // Followed onto the frame, the popup is pinned there; turning back closes it. The ring
    // stands level with the popup's bottom edge, so the pointer reaches the frame there without
    // crossing the client area.
    void arrivingOnTheFrameThenTurningBackClosesThePopup()
    {
        QVERIFY(OpenPopup());
        const QString popup = FindWindow("Base Address");
        const QRect client = ClientRect(popup);
        const QPoint bottomEdge(client.left() + 40, client.bottom() + 1 + FrameOf(popup).bottom() / 2);
        Glide(RingCentre(), bottomEdge, 600);
        QVERIFY2(WaitFor([&] { return ActiveWindow() == popup; }), "arriving on the frame pins the popup");
        Glide(bottomEdge, imageOnScreen + QPoint(60, 200), 600);
        QVERIFY2(ClosesAtOnce("Base Address"), "turning back from the frame closes the popup");
    }

    // The instructions window opening over the ring covers it: the pointer is no longer on the
    // ring, and the popup closes once the pointer goes elsewhere.
    void aWindowOpeningOverTheRingLeavesIt()
    {
        QVERIFY(DismissHelp());
        QVERIFY(Hover(RingCentre() + QPoint(8, 0)));
        QVERIFY(WaitFor([] { return Shown("Base Address"); }));
        Keys({"F1"});
        QString help;
        QVERIFY(WaitFor([&] { return !(help = FindWindow("Instructions for Settings utility")).isEmpty(); }));
        QVERIFY(Hover(QPoint(screen.left() + 10, screen.bottom() - 10)));
        QVERIFY2(WaitFor([] { return !Shown("Base Address"); }), "the popup closes once the pointer is elsewhere");
        QVERIFY(WaitFor([&] { return ActiveWindow() == help; }));
        Keys({"alt+F4"});
        QVERIFY(WaitFor([] { return FindWindow("Instructions for Settings utility").isEmpty(); }));
    }

    // On the way to the popup, F1 and Enter (Start) pin it: the pointer going on, then turning
    // away, no longer closes it.
    void startDuringAFollowKeepsThePopupOpen()
    {
        QVERIFY(OpenPopup());
        const QString popup = FindWindow("Base Address");
        const QPoint target = ClientRect(popup).topLeft() + QPoint(100, 180);
        const QPoint setOut = RingCentre() + (target - RingCentre()) / 5;
        Glide(RingCentre(), setOut, 400);
        QProcess onTheWay;
        StartGlide(onTheWay, setOut, RingCentre() + (target - RingCentre()) * 4 / 5, 50);
        Keys({"F1"});
        QString help;
        QVERIFY(WaitFor([&] { return !(help = FindWindow("Instructions for Settings utility")).isEmpty(); }));
        QVERIFY(WaitFor([&] { return ActiveWindow() == help; }));
        Keys({"Return"});
        QVERIFY(WaitFor([] { return FindWindow("Instructions for Settings utility").isEmpty(); }));
        QVERIFY2(onTheWay.state() == QProcess::Running, "Start came while the pointer was still on its way");
        onTheWay.kill();
        onTheWay.waitForFinished();
        // A pointer still followed would close the popup at its first look on the way down.
        Glide(QCursor::pos(), QCursor::pos() + QPoint(0, 150), 400);
        // Some window managers (xfwm4) hand the focus back only a moment after the help hides.
        QVERIFY2(WaitFor([&] { return Shown("Base Address") && ActiveWindow() == popup; }), "pinned by Start, the popup stays open");
        QVERIFY(TypeAddress());
        Keys({"Escape"});
        QVERIFY(WaitFor([] { return !Shown("Base Address"); }));
    }

    // Gliding from the Output Channel ring to its popup crosses the Analog Outputs ring: that
    // popup waits while the pointer is on its way elsewhere, and never opens beside it.
    void onTheWayToAPopupAnotherRingOpensNothing()
    {
        QVERIFY(DismissHelp());
        const QPoint ring = imageOnScreen + QPoint(41 + 85, 316 + 12);
        QVERIFY(Hover(ring));
        QString popup;
        QVERIFY(WaitFor([&] { return !(popup = FindWindow("Output Channel")).isEmpty(); }));
        // Into the popup's lower left, which the way there from the ring crosses the other ring for.
        const QRect client = ClientRect(popup);
        const QPoint arrival(client.left() + 30, client.bottom() - 30);
        QProcess glide;
        StartGlide(glide, ring, arrival, 400);
        bool twoOpen = false;
        while (glide.state() != QProcess::NotRunning && !glide.waitForFinished(1))
            twoOpen |= Shown("Analog Outputs");
        QVERIFY2(!twoOpen, "the Analog Outputs popup opened while the pointer was on its way to the Output Channel popup");
        QVERIFY2(WaitFor([&] { return ActiveWindow() == popup; }), "the Output Channel popup is pinned on arrival");
        Glide(arrival, imageOnScreen + QPoint(60, 200), 600);
        QVERIFY(WaitFor([] { return !Shown("Output Channel"); }));
    }

    // Every ring, left in each direction but its popup's, gliding or in one jump, closes its
    // popup at once: on the popup's first showing after start and later.
    void leavingARingAwayFromItsPopupClosesItAtOnce_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("ring");  // in the photograph's coordinates
        QTest::addColumn<QPoint>("direction");
        QTest::addColumn<bool>("jump");
        QTest::addColumn<bool>("firstShowing");
        struct Ring {
            const char* caption;
            QRect bounds;
            QList<QPair<const char*, QPoint>> away;
        };
        const QPoint left(-1, 0), right(1, 0), up(0, -1), down(0, 1);
        const Ring rings[] = {
            {"Base Address", QRect(190, 161, 36, 87), {{"left", left}, {"up", up}, {"down", down}}},
            {"Output Channel", QRect(41, 316, 170, 25), {{"left", left}, {"up", up}, {"down", down}}},
            {"Analog Inputs", QRect(55, 2, 266, 55), {{"right", right}, {"up", up}, {"down", down}}},
            {"Analog Outputs", QRect(30, 345, 184, 52), {{"right", right}, {"up", up}, {"down", down}}},
        };
        for (const Ring& ring : rings) {
            QTest::addRow("%s, first showing, %s in one jump", ring.caption, ring.away.first().first)
                << ring.caption << ring.bounds << ring.away.first().second << true << true;
            for (const auto& [name, direction] : ring.away)
                for (const bool jump : {false, true})
                    QTest::addRow("%s, %s, %s", ring.caption, name, jump ? "in one jump" : "gliding")
                        << ring.caption << ring.bounds << direction << jump << false;
        }
    }

    void leavingARingAwayFromItsPopupClosesItAtOnce()
    {
        QFETCH(QString, caption);
        QFETCH(QRect, ring);
        QFETCH(QPoint, direction);
        QFETCH(bool, jump);
        QFETCH(bool, firstShowing);
        if (firstShowing)
            QVERIFY(Restart());
        QVERIFY(DismissHelp());
        const QPoint centre = imageOnScreen + ring.topLeft() + QPoint(ring.width() / 2, ring.height() / 2);
        QVERIFY(Hover(centre));
        QVERIFY2(WaitFor([&] { return Shown(caption); }), "hovering the ring opens its popup");
        const int halfAcross = std::abs(direction.x()) * ring.width() / 2 + std::abs(direction.y()) * ring.height() / 2;
        if (jump)
            QCursor::setPos(centre + direction * 150);
        else
            Glide(centre, centre + direction * (halfAcross + 60), 600);
        QVERIFY2(ClosesAtOnce(caption), "leaving away from the popup closes it at once");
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
