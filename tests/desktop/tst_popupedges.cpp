// A popup pinned by moving into it, at its edges: its own drop-down lists and menus reach
// beyond its frame and are part of it; the desktop, another program's window and the main
// window's title bar lie beyond the frame and are not; and a pointer that stops heading for an
// unpinned popup lets it go. The real program, driven through the pointer as a person moves it.
#include "tests/desktop/RealProgram.h"

#include <QtTest>

namespace {

// The longest a person pauses on the way to a popup; a popup that closes "at once" closes
// within the other figure.
constexpr int kLongestPause = 500;
constexpr int kAtOnce = 400;
// A rest on a frame that is more than a pause.
constexpr int kRestOnTheFrame = 700;
// How far from a frame's edge a pointer is beside the window, beyond any resize band.
constexpr int kBesideTheFrame = 40;

// In the photograph's coordinates: the Output Channel ring's centre, and the row through the
// middle of the Analog Outputs ring.
constexpr QPoint kChannelRing(41 + 85, 316 + 12);
constexpr int kOutputsRingMiddle = 345 + 26;

bool Shown(const QString& caption)
{
    return !FindWindow(caption).isEmpty();
}

// A drop-down list or menu the program has open: a window of its own, mapped straight on the
// root window with no frame of the window manager's around it.
QRect OpenDropDown()
{
    static const QRegularExpression child("(0x[0-9a-f]+) \"[^\"]*\": \\(\"qx7700-setup\"");
    for (const auto& match : child.globalMatch(Run("xwininfo", {"-root", "-children"}))) {
        const QString window = match.captured(1);
        if (Run("xwininfo", {"-id", window}).contains("Map State: IsViewable"))
            return ClientRect(window);
    }
    return {};
}

// Text shown selected: a line's worth of the selection's blue among black on white.
bool ShowsSelection(const QRect& area)
{
    const QImage shown = ScreenArea(area);
    int blue = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            blue += qBlue(shown.pixel(x, y)) > qRed(shown.pixel(x, y)) + 80;
    return blue >= area.width();
}

// The point of the way from one point to another, that far along it.
QPoint PartWay(QPoint from, QPoint to, qreal fraction)
{
    return from + (QPointF(to - from) * fraction).toPoint();
}

} // namespace

class TestPopupEdges : public QObject {
    Q_OBJECT

    QProcess program;
    QString mainWindow;
    QRect screen;
    QPoint photograph; // its top-left corner on the screen
    bool restored = false;
    // The Output Channel ring as a fresh program shows it: read later, right after a popup of
    // the test before closed, the screen may still show it lit, as a compositing manager shows
    // a repaint a moment after it.
    QImage idleChannelRing;

    // The ring's right half: the Analog Outputs popup opens below its left end, and the shadow
    // a compositing manager draws around that popup reaches over the ring's lower-left corner.
    QRect ChannelRingArea() const { return QRect(photograph + QPoint(41 + 85, 316), QSize(85, 25)); }

    QPoint Parked() const { return screen.bottomRight() - QPoint(5, 5); }

    // A fresh program, maximised as it starts, its instructions closed.
    bool Restart()
    {
        program.kill();
        program.waitForFinished();
        QCursor::setPos(Parked());
        program.start(QStringLiteral(QX_PROGRAM), {});
        if (!program.waitForStarted() || !WaitFor([&] { return !(mainWindow = FindWindow("Setup")).isEmpty(); }, kPatience))
            return false;
        if (!WaitFor([&] { return ClientRect(mainWindow).width() == screen.width(); }, kPatience) || !CloseInstructions())
            return false;
        if (!Hover(Parked()) || !FindPhotographNow())
            return false;
        idleChannelRing = ScreenArea(ChannelRingArea());
        return true;
    }

    bool FindPhotographNow()
    {
        const auto found = FindPhotograph(mainWindow);
        photograph = found ? found->onScreen : QPoint();
        return found.has_value();
    }

    // A double click on its title bar restores the maximised main window, and leaves the
    // desktop beside it; the next test has a fresh program.
    bool Restore()
    {
        restored = true;
        const QRect client = ClientRect(mainWindow);
        if (!Hover(QPoint(client.center().x(), client.top() - FrameOf(mainWindow).top() / 2)))
            return false;
        Run("xdotool", {"click", "--repeat", "2", "--delay", "80", "1"});
        return WaitFor([&] { return ClientRect(mainWindow).width() < screen.width(); }) && Hover(Parked()) && FindPhotographNow();
    }

    // From the Output Channel ring into its popup's panel, which pins it on arrival.
    bool ArriveInOutputChannel(QString& popup)
    {
        const QPoint ring = photograph + kChannelRing;
        if (!Hover(ring) || !WaitFor([&] { return !(popup = FindWindow("Output Channel")).isEmpty(); }))
            return false;
        Glide(ring, ClientRect(popup).topLeft() + QPoint(30, 48), 600);
        return WaitFor([&] { return ActiveWindow() == popup; });
    }

    // Pressed on the title bar and moved until the client area's top stands at top, as a
    // person moves a window; the pointer stays on the title bar.
    bool DragByTitleBar(const QString& popup, int top)
    {
        const QRect client = ClientRect(popup);
        const QPoint grip(client.left() + 60, client.top() - FrameOf(popup).top() / 2);
        if (!Hover(grip))
            return false;
        Run("xdotool", {"mousedown", "1"});
        Glide(grip, grip + QPoint(0, top - client.top()), 600);
        Run("xdotool", {"mouseup", "1"});
        return WaitFor([&] { return ClientRect(popup).top() == top; });
    }

    // Done, and the pointer out of the way.
    bool CloseWithDone(const QString& popup)
    {
        const QRect client = ClientRect(popup);
        if (!Hover(client.topLeft() + QPoint(client.width() - 64 + 29, client.height() - 44 + 12)))
            return false;
        Run("xdotool", {"click", "1"});
        return WaitFor([] { return !Shown("Output Channel"); }) && Hover(Parked());
    }

private slots:
    void initTestCase()
    {
        screen = QGuiApplication::primaryScreen()->geometry();
        QVERIFY(Restart());
    }

    // What a test leaves behind, a restored main window or a popup a failure left open, goes
    // with the program.
    void cleanup()
    {
        if (restored || QTest::currentTestFailed())
            QVERIFY(Restart());
        restored = false;
    }

    void cleanupTestCase()
    {
        program.kill();
        program.waitForFinished();
    }

    // A choice in the channel list, or in the memo's context menu, both lying beyond the
    // popup's frame: the choice takes, and the popup stays, pinned for good.
    void aChoiceBeyondTheFrameKeepsThePopup_data()
    {
        QTest::addColumn<bool>("contextMenu");
        QTest::newRow("\"A/D Channel 1\" above the frame") << false;
        QTest::newRow("the memo's \"Select All\" right of the frame") << true;
    }

    void aChoiceBeyondTheFrameKeepsThePopup()
    {
        QFETCH(bool, contextMenu);
        QString popup;
        QVERIFY(ArriveInOutputChannel(popup));
        if (!contextMenu) {
            // Moved by its title bar toward the foot of the screen, the popup leaves its list no
            // room below, and the list opens upward, its first rows over the frame's top edge,
            // above even a title bar as tall as mutter's.
            QVERIFY(DragByTitleBar(popup, screen.bottom() - 80));
            restored = true;
        }
        const QRect client = ClientRect(popup);
        const QRect outer = client.marginsAdded(FrameOf(popup));
        // The memo's lowest lines, inside its border, above the buttons.
        const QRect memoLines(client.left() + 20, client.bottom() - 50 - 20, client.width() - 60, 12);
        QVERIFY(!ShowsSelection(memoLines));

        if (contextMenu)
            QVERIFY(Hover(client.topLeft() + QPoint(client.width() - 30, client.height() - 60)));
        else
            QVERIFY(Hover(client.topLeft() + QPoint(8 + 60, 56 + 10)));
        Run("xdotool", {"click", contextMenu ? "3" : "1"});
        QRect dropDown;
        QVERIFY(WaitFor([&] { return !(dropDown = OpenDropDown()).isEmpty(); }));
        // The menu's last item, or the list's second row of eight.
        const QPoint choice = contextMenu ? QPoint(dropDown.right() - 20, dropDown.bottom() - 9)
                                          : QPoint(dropDown.left() + 60, dropDown.top() + dropDown.height() * 3 / 16);
        QVERIFY2(!outer.contains(choice), "the choice lies beyond the popup's frame");
        Glide(QCursor::pos(), choice, 300);
        Run("xdotool", {"click", "1"});

        // The memo's text selected, or channel 7's jumper fitted.
        const auto choiceShown = [&] {
            return contextMenu ? ShowsSelection(memoLines) : ScreenPixel(client.topLeft() + QPoint(68 + 8, 25)) == kMaroon;
        };
        QVERIFY2(WaitFor([&] { return Shown("Output Channel") && choiceShown(); }), "the popup stays open and shows the choice");
        Glide(choice, photograph + QPoint(300, 380), 600);
        QVERIFY2(Shown("Output Channel"), "the popup stays open after the choice");
        // Moved, its Done button is off the screen; the program starts afresh for what follows.
        if (contextMenu)
            QVERIFY(CloseWithDone(popup));
    }

    // Resting on the title bar, then off the frame in one move onto a window that is not ours
    // or onto the main window's title bar: no window of ours hears the pointer arrive there,
    // and the popup closes all the same.
    void leavingTheFrameForNothingOfOursCloses_data()
    {
        QTest::addColumn<QString>("onto");
        QTest::newRow("the desktop") << "desktop";
        QTest::newRow("another program's window") << "program";
        QTest::newRow("the main window's title bar") << "title bar";
    }

    void leavingTheFrameForNothingOfOursCloses()
    {
        QFETCH(QString, onto);
        if (onto == "desktop")
            QVERIFY(Restore());
        QString popup;
        QVERIFY(ArriveInOutputChannel(popup));
        const QRect client = ClientRect(popup);
        const QRect outer = client.marginsAdded(FrameOf(popup));
        const QRect mainOuter = ClientRect(mainWindow).marginsAdded(FrameOf(mainWindow));
        const QPoint titleBar(client.center().x(), client.top() - FrameOf(popup).top() / 2);

        QProcess other;
        QPoint away;
        if (onto == "desktop") {
            away = QPoint(screen.right() - 5, screen.top() + 5);
        } else if (onto == "program") {
            // It takes no focus as it opens: KWin hides a program's tool windows while another
            // program is active, and a pointer passing over a window activates nothing.
            other.start("xmessage", {"-xrm", "*input: false", "-geometry", QString("+%1+%2").arg(outer.right() + 20).arg(outer.top() + 40),
                                     "Another program"});
            QString window;
            QVERIFY(WaitFor([&] { return !(window = FindWindow("xmessage")).isEmpty(); }));
            away = ClientRect(window).center();
        } else {
            away = QPoint(mainOuter.center().x(), mainOuter.top() + FrameOf(mainWindow).top() / 2);
        }
        QVERIFY(screen.contains(away) && !outer.contains(away) && (onto != "desktop" || !mainOuter.contains(away)));

        Glide(QCursor::pos(), titleBar, 300);
        QTest::qWait(kRestOnTheFrame);
        QVERIFY2(Shown("Output Channel"), "resting on its title bar keeps the popup open");
        QCursor::setPos(away);
        QVERIFY2(WaitFor([] { return !Shown("Output Channel"); }, kLongestPause), "the popup closes within half a second");
        other.kill();
        other.waitForFinished();
    }

    // On the way from the Output Channel ring into its popup's lower left, the pointer stops and
    // jiggles two pixels toward the popup and back: on the Analog Outputs ring, which that way
    // crosses below the maximised main window's photograph, or beside the popup, short of the
    // bands outside the frame where KWin and mutter resize a window (which are the popup's). Half a
    // second after its last headway, give or take a look at the screen, the follow ends: the
    // popup closes and its ring goes back to its idle look, and the ring the pointer stays on
    // opens its own popup.
    void aFollowWithoutHeadwayEnds_data()
    {
        QTest::addColumn<bool>("onARing");
        QTest::newRow("on the Analog Outputs ring") << true;
        QTest::newRow("beside the popup") << false;
    }

    void aFollowWithoutHeadwayEnds()
    {
        QFETCH(bool, onARing);
        const QPoint ring = photograph + kChannelRing;
        QVERIFY(Hover(ring));
        QString popup;
        QVERIFY(WaitFor([&] { return !(popup = FindWindow("Output Channel")).isEmpty(); }));
        const QRect client = ClientRect(popup);
        const QRect outer = client.marginsAdded(FrameOf(popup));
        const QPoint arrival(client.left() + 30, client.bottom() - 30);
        const QPoint frameReached = PartWay(ring, arrival, qreal(outer.left() - ring.x()) / (arrival.x() - ring.x()));
        const QPoint stop = onARing ? PartWay(ring, arrival, qreal(photograph.y() + kOutputsRingMiddle - ring.y()) / (arrival.y() - ring.y()))
                                    : PartWay(ring, frameReached, 1.0 - qreal(kBesideTheFrame) / (frameReached.x() - ring.x()));
        QVERIFY2(QRect(ring, frameReached).contains(stop), "the pointer stops on its way");

        Glide(ring, stop, 400);
        bool toward = false;
        const bool ended = WaitFor(
            [&] {
                toward = !toward;
                QCursor::setPos(stop + QPoint(toward ? 2 : 0, 0));
                return !Shown("Output Channel") && (!onARing || Shown("Analog Outputs"));
            },
            kLongestPause + kAtOnce);
        QVERIFY2(ended, onARing ? "the follow ended and the ring under the pointer opened" : "the follow ended");
        QVERIFY2(WaitFor([&] { return ScreenArea(ChannelRingArea()) == idleChannelRing; }), "the Output Channel ring is unlit");
        QVERIFY2(!onARing || Shown("Analog Outputs"), "the ring the pointer stays on keeps its popup open");

        QVERIFY(Hover(Parked()));
        QVERIFY(WaitFor([] { return !Shown("Analog Outputs"); }));
    }
};

QTEST_MAIN(TestPopupEdges)
#include "tst_popupedges.moc"
