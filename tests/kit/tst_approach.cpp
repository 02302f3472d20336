// A popup stands away from its ring: the pointer on its way there is followed across the
// photograph, and the popup stays open only while the pointer keeps heading for it.
#include "platform/TButton.h"
#include "setupctrls/HeadingFor.h"
#include "setupctrls/Headway.h"
#include "tests/BoardFixture.h"
#include "tests/ParkedPointer.h"
#include "tests/TestMain.h"

#include <QMenu>
#include <QToolTip>

namespace {

// A person's pointer: from one point to another in small steps, each shown to the program
// before the next, at a few hundred pixels a second.
void MoveInSteps(QPoint from, QPoint to)
{
    constexpr int kStep = 8;
    const QPointF way = to - from;
    const int steps = std::max(1, int(std::hypot(way.x(), way.y()) / kStep));
    for (int i = 1; i <= steps; ++i) {
        QCursor::setPos(from + (way * i / steps).toPoint());
        QTest::qWait(15);
    }
}

// The point a fraction of the way from one point to another.
QPoint PartWay(QPoint from, QPoint to, double fraction)
{
    return from + (QPointF(to - from) * fraction).toPoint();
}

} // namespace

class TestApproach : public QObject {
    Q_OBJECT

    // A ring on the photograph whose popup stands right of the main window, as the card's
    // Base Address popup stands right of its ring, and a twin of it below.
    struct Board {
        BoardFixture fixture;
        TRadioPanel* panel = fixture.Panel("APanel", QRect(450, 40, 150, 100));
        TBoardHighlight* owner = fixture.Add("A1", QRect(10, 10, 40, 40), "A", htSettings, panel);
        TBoardHighlight* twin = fixture.Add("A2", QRect(10, 120, 40, 40), "A");

        TPopupForm* Open(TBoardHighlight* ring)
        {
            QCursor::setPos(CentreOf(ring));
            if (!QTest::qWaitFor([this] { return owner->Popup() && owner->Popup()->isVisible(); }))
                return nullptr;
            return owner->Popup();
        }

        // From the owner's ring a fraction of the way to its open popup; where the pointer stopped.
        QPoint SetOut(double fraction)
        {
            const QPoint start = CentreOf(owner);
            const QPoint stop = PartWay(start, CentreOf(owner->Popup()), fraction);
            MoveInSteps(start, stop);
            return stop;
        }
    };

    // The leave has been decided: the popup closed at once, or the pointer is being followed.
    static bool LeaveDecided(const TBoardHighlight* owner)
    {
        return !owner->Entered() || owner->FollowingToPopup();
    }

private slots:
    void init()
    {
        ParkPointer();
    }

    void headingFor_data()
    {
        QTest::addColumn<QRectF>("target");
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<bool>("heading");
        const QRectF right(100, -50, 50, 100);
        QTest::newRow("inside the target") << right << QPointF(120, 40) << true;
        QTest::newRow("on the straight way") << right << QPointF(50, 0) << true;
        QTest::newRow("at the origin") << right << QPointF(0, 0) << true;
        QTest::newRow("inside, near the way's edge") << right << QPointF(50, 24) << true;
        QTest::newRow("just outside the way's edge") << right << QPointF(50, 26) << false;
        QTest::newRow("on the way's far side") << right << QPointF(50, -26) << false;
        QTest::newRow("behind the origin") << right << QPointF(-10, 0) << false;
        QTest::newRow("past the target") << right << QPointF(200, 0) << false;
        const QRectF aboveLeft(-150, -150, 50, 50);
        QTest::newRow("diagonal, on the way") << aboveLeft << QPointF(-50, -50) << true;
        QTest::newRow("diagonal, off the way") << aboveLeft << QPointF(-50, 0) << false;
        // The target's bottom edge runs through the origin's height: its triangle is a line.
        const QRectF upRight(100, -200, 50, 200);
        QTest::newRow("edge level with the origin, away") << upRight << QPointF(-60, 0) << false;
        QTest::newRow("edge level with the origin, on the way") << upRight << QPointF(60, 0) << true;
    }

    void headingFor()
    {
        QFETCH(QRectF, target);
        QFETCH(QPointF, pointer);
        QFETCH(bool, heading);
        QCOMPARE(HeadingFor(QPointF(0, 0), target, pointer), heading);
    }

    // From (0, 0) toward a target to the right, one look at the pointer every 100 ms: how long
    // it has made no headway at the last look. Distances run to the target's nearest edge or
    // corner; headway is two pixels nearer than the nearest the pointer has been.
    void headway_data()
    {
        QTest::addColumn<QList<QPointF>>("looks");
        QTest::addColumn<int>("without");
        const auto row = [](const char* name, const QList<QPointF>& looks, int without) {
            QTest::newRow(name) << looks << without;
        };
        row("straight on", {{10, 0}, {20, 0}, {30, 0}}, 0);
        row("resting", {{0, 0}, {0, 0}, {0, 0}}, 300);
        row("a 2-pixel jiggle toward it and back", {{2, 0}, {0, 0}, {2, 0}, {0, 0}, {2, 0}}, 400);
        row("a 2-pixel jiggle across the way", {{0, 2}, {0, -2}, {0, 2}, {0, -2}}, 400);
        row("a pixel a look: headway every second look", {{1, 0}, {2, 0}, {3, 0}}, 100);
        row("along the target's edge, no nearer", {{90, 0}, {90, 20}, {90, 40}}, 200);
        row("away and back, no nearer than before", {{20, 0}, {0, 0}, {-20, 0}, {0, 0}, {21, 0}}, 400);
        row("away and back, nearer than ever", {{-30, 0}, {-10, 0}, {0, 0}, {2, 0}}, 0);
        row("toward its corner", {{20, -20}, {40, -40}, {60, -60}}, 0);
        row("past its corner, as near as before", {{60, -90}, {100, -106.6}}, 100);
        row("inside it", {{120, 0}, {130, 0}}, 100);
    }

    void headway()
    {
        QFETCH(QList<QPointF>, looks);
        QFETCH(int, without);
        using std::chrono::milliseconds;
        const QRectF target(100, -50, 50, 100);
        Headway headway(target, QPointF(0, 0), milliseconds(0));
        milliseconds last{};
        for (int i = 0; i < looks.size(); ++i)
            last = headway.Without(looks[i], milliseconds(100 * (i + 1)));
        QCOMPARE(int(last.count()), without);
    }

    // From either ring of the group, at a steady pace, all the way: open on the way and
    // pinned on arrival, to close when the pointer later leaves the popup.
    void steppingIntoThePopupPinsIt_data()
    {
        QTest::addColumn<bool>("fromTwin");
        QTest::newRow("from the ring that made the popup") << false;
        QTest::newRow("from its twin") << true;
    }

    void steppingIntoThePopupPinsIt()
    {
        QFETCH(bool, fromTwin);
        Board board;
        QVERIFY(board.fixture.Show());
        TBoardHighlight* ring = board.owner;
        if (fromTwin) {
            // The group's popup is the owner's once the owner has made it.
            QVERIFY(board.Open(board.owner));
            QCursor::setPos(board.fixture.form.ClientArea()->mapToGlobal(QPoint(300, 280)));
            QTRY_VERIFY(!board.owner->Popup()->isVisible());
            ring = board.twin;
        }
        TPopupForm* popup = board.Open(ring);
        QVERIFY(popup);
        const QPoint start = CentreOf(ring);
        const QPoint goal = CentreOf(popup);

        MoveInSteps(start, PartWay(start, goal, 0.5));
        QVERIFY(board.owner->FollowingToPopup());
        QVERIFY(popup->isVisible());
        QVERIFY(!board.owner->Pinned());

        MoveInSteps(PartWay(start, goal, 0.5), goal);
        QTRY_VERIFY(board.owner->Pinned());
        QVERIFY(popup->isVisible());
        QVERIFY(popup->CloseOnLeave());
        QVERIFY(!board.owner->FollowingToPopup());
        QVERIFY(board.fixture.TopMenu("&Settings")->Items(0)->Checked());

        QCursor::setPos(board.fixture.form.ClientArea()->mapToGlobal(QPoint(300, 280)));
        QTRY_VERIFY(!popup->isVisible());
        QVERIFY(!board.owner->Entered() && !board.twin->Entered());
    }

    // Leaving the ring away from the popup closes it as the leave is decided, without
    // following the pointer.
    void leavingAwayClosesAtOnce()
    {
        Board board;
        QVERIFY(board.fixture.Show());
        TPopupForm* popup = board.Open(board.owner);
        QVERIFY(popup);
        QCursor::setPos(CentreOf(board.owner) + QPoint(-35, 0));
        QTRY_VERIFY(LeaveDecided(board.owner));
        QVERIFY(!board.owner->FollowingToPopup());
        QVERIFY(!popup->isVisible());
        QVERIFY(!board.owner->Entered() && !board.twin->Entered());
    }

    // On the way, turning off it closes the popup at the next look at the pointer; resting
    // closes it once the pointer has been still for 500 ms. Each limit is a few times what the
    // right behaviour takes, well short of what a wrong one would.
    void strayingOnTheWayCloses_data()
    {
        QTest::addColumn<QPoint>("turn");
        QTest::addColumn<int>("closesWithin");
        QTest::newRow("turning down") << QPoint(0, 160) << 400;
        QTest::newRow("resting") << QPoint(0, 0) << 2000;
    }

    void strayingOnTheWayCloses()
    {
        QFETCH(QPoint, turn);
        QFETCH(int, closesWithin);
        Board board;
        QVERIFY(board.fixture.Show());
        TPopupForm* popup = board.Open(board.owner);
        QVERIFY(popup);
        const QPoint partWay = board.SetOut(0.4);
        QVERIFY(board.owner->FollowingToPopup());
        MoveInSteps(partWay, partWay + turn);
        QTRY_VERIFY_WITH_TIMEOUT(!popup->isVisible(), closesWithin);
        QVERIFY(!board.owner->FollowingToPopup());
        QVERIFY(!board.owner->Pinned());
        QVERIFY(!board.owner->Entered());
    }

    // Coming back onto a ring of the group hands the decision back to that ring.
    void backOnTheRingHandsTheDecisionBack()
    {
        Board board;
        QVERIFY(board.fixture.Show());
        TPopupForm* popup = board.Open(board.owner);
        QVERIFY(popup);
        const QPoint start = CentreOf(board.owner);
        const QPoint partWay = board.SetOut(0.3);
        QVERIFY(board.owner->FollowingToPopup());
        MoveInSteps(partWay, start);
        QTRY_VERIFY(!board.owner->FollowingToPopup());
        QVERIFY(popup->isVisible());
        QVERIFY(board.owner->Entered());

        QCursor::setPos(start + QPoint(0, 35));
        QTRY_VERIFY(!popup->isVisible());
    }

    // Pinned by arriving, the popup closes when the pointer leaves it through its frame too,
    // though no window hears the pointer leave the frame.
    void leavingThroughTheFrameCloses()
    {
        Board board;
        QVERIFY(board.fixture.Show());
        TPopupForm* popup = board.Open(board.owner);
        QVERIFY(popup);
        MoveInSteps(CentreOf(board.owner), CentreOf(popup));
        QTRY_VERIFY(board.owner->Pinned());

        const QPoint onFrame = popup->OuterRect().topLeft() + QPoint(1, 1);
        QVERIFY(!popup->geometry().contains(onFrame));
        QCursor::setPos(onFrame);
        QTRY_VERIFY(!popup->underMouse());
        QVERIFY(popup->isVisible());

        QCursor::setPos(CentreOf(popup));
        QTRY_VERIFY(popup->underMouse());
        QCursor::setPos(onFrame);
        QTRY_VERIFY(!popup->underMouse());
        QCursor::setPos(popup->OuterRect().topLeft() - QPoint(20, 20));
        QTRY_VERIFY(!popup->isVisible());
        QVERIFY(!board.owner->Entered());
    }

    // Pinned by arriving, the popup holds a pointer on a window of its own beyond its frame: a
    // menu, or a tool tip. A choice in the menu leaves the popup pinned for good; a tool tip
    // that goes from under the pointer leaves it outside, and the popup closes.
    void ownWindowsBeyondTheFrame_data()
    {
        QTest::addColumn<bool>("menu");
        QTest::newRow("a menu, a choice made in it") << true;
        QTest::newRow("a tool tip, gone") << false;
    }

    void ownWindowsBeyondTheFrame()
    {
        QFETCH(bool, menu);
        Board board;
        QVERIFY(board.fixture.Show());
        TPopupForm* popup = board.Open(board.owner);
        QVERIFY(popup);
        MoveInSteps(CentreOf(board.owner), CentreOf(popup));
        QTRY_VERIFY(popup->CloseOnLeave());
        auto* done = popup->Find<TButton>(u"DoneButton");
        const QPoint beyond = popup->OuterRect().bottomLeft() + QPoint(10, 20);
        QMenu* own = nullptr;
        QAction* choice = nullptr;
        if (menu) {
            own = new QMenu(done);
            choice = own->addAction("Choice");
            own->popup(beyond);
        } else {
            QToolTip::showText(beyond, "A tip", done);
        }
        const auto shownWindow = [&]() -> QWidget* {
            const Qt::WindowType type = menu ? Qt::Popup : Qt::ToolTip;
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->isVisible() && window->windowType() == type)
                    return window;
            return nullptr;
        };
        QWidget* window = nullptr;
        QTRY_VERIFY((window = shownWindow()));
        QVERIFY(!popup->OuterRect().intersects(window->geometry()));

        QCursor::setPos(window->geometry().center());
        QTRY_VERIFY(!popup->underMouse());
        QVERIFY2(popup->isVisible(), "a window of its own is part of the popup");
        if (menu) {
            QTest::mouseClick(own, Qt::LeftButton, {}, own->actionGeometry(choice).center());
            QTRY_VERIFY(!own->isVisible());
            QTRY_COMPARE(int(popup->State()), int(PopupState::Pinned));
            QVERIFY(popup->isVisible());
        } else {
            QToolTip::hideText();
            QTRY_VERIFY2(!popup->isVisible(), "the tool tip gone from under the pointer leaves it outside the popup");
        }
    }
};

QX_TEST_MAIN(TestApproach)
#include "tst_approach.moc"
