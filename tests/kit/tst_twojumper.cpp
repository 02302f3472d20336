/*
 * Checks the two-pin jumper control by its pixels, its size and its reaction to mouse, keyboard
 * and focus. Most tests make a jumper without a window and grab its picture, which also counts as
 * painting it; those that depend on focus or on scheduled repaints put it in a shown window and
 * wait for that window first. The pixel positions all rest on the default size of 34 by 18. Panels
 * come in where the surroundings matter: for the background colour, for one-of-many clicks and for
 * walking with the arrow keys.
 */
#include "platform/ControlParent.h"
#include "platform/TForm.h"
#include "setupctrls/SetupCtrls.h"
#include "tests/IdleLoop.h"
#include "tests/TestMain.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <memory>

namespace {

// A system colour: read it once the application, and so its palette, exists.
QRgb ButtonFace()
{
    return ToQColor(clBtnFace).rgb();
}

// qRgb gives full opacity, as does pixel() on the RGB32 images from Picture, so the two can be
// compared directly.
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kGray = qRgb(128, 128, 128);
const QRgb kMaroon = qRgb(128, 0, 0);
const QRgb kYellow = qRgb(255, 255, 0);
const QRgb kWhite = qRgb(255, 255, 255);

// Grabbing paints the jumper even if it was never shown. The size tests rely on this side effect,
// since a jumper that has been painted reacts to a turn differently from one that has not.
QImage Picture(TTwoJumper& jumper)
{
    return jumper.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The smallest box holding every pixel of the given colour within [fromX, toX).
QRect BoxOf(const QImage& image, QRgb color, int fromX, int toX)
{
    // The box starts as a null rectangle, which adds nothing to a union. If no pixel has the
    // colour it is returned null and so matches no expected box.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = fromX; x < toX; ++x)
            if (image.pixel(x, y) == color)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Counts its paints and otherwise draws like its base class, so that settersRepaintOnlyOnChange
// can tell a repaint from none.
class CountingJumper : public TTwoJumper {
public:
    using TTwoJumper::TTwoJumper;
    int paints = 0;

protected:
    void Paint() override
    {
        ++paints;
        TTwoJumper::Paint();
    }
};

class TDerivedJumper : public TTwoJumper {
public:
    using TTwoJumper::TTwoJumper;
};

// Adds nothing to its base. It is there to be a radio panel whose class is not exactly
// TRadioPanel, which changes both the jumper's background and what a click does to its sisters.
class TDerivedRadioPanel : public TRadioPanel {
public:
    using TRadioPanel::TRadioPanel;
};

// A shown window that owns one jumper and holds it.
template <class Jumper>
struct ShownJumper {
    // The window has to stay declared before the jumper: members are initialised in order of
    // declaration, and the jumper is constructed with the window's address.
    TForm window{nullptr};
    Jumper* jumper = new Jumper(&window);

    ShownJumper()
    {
        SetParentControl(jumper, &window);
        window.resize(100, 100);
        // Showing takes effect only as events are processed, so tests wait for the window to be
        // exposed or active before they rely on it.
        window.show();
    }
};

// Delivers exactly one mouse event of the given type, so a test can spell out a sequence itself,
// as doubleClickTogglesOnce does. The point (5, 5) lies inside a jumper of either orientation.
void SendClick(QWidget* widget, QEvent::Type type)
{
    const QPointF at(5, 5);
    // The second button argument is the state after the event: nothing is held any more once the
    // button is released.
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class TestTwoJumper : public QObject {
    Q_OBJECT

private slots:
    void newJumperIsOpenUpAndWide()
    {
        TTwoJumper jumper(nullptr);
        QVERIFY(!jumper.Closed());
        QCOMPARE(jumper.Orientation(), otUp);
        QCOMPARE(jumper.size(), QSize(34, 18));
        QCOMPARE(jumper.BorderStyle(), bsSingle);
    }

    void openJumperPixels()
    {
        TTwoJumper jumper(nullptr);
        const QImage image = Picture(jumper);
        // RoundRect(1, 1, 33, 17, 9, 9): outline on the box's outermost pixels, background outside it.
        QCOMPARE(image.pixel(0, 9), ButtonFace());
        QCOMPARE(image.pixel(1, 9), kBlack);
        QCOMPARE(image.pixel(32, 9), kBlack);
        QCOMPARE(image.pixel(33, 9), ButtonFace());
        QCOMPARE(image.pixel(16, 0), ButtonFace());
        QCOMPARE(image.pixel(16, 1), kBlack);
        QCOMPARE(image.pixel(16, 16), kBlack);
        QCOMPARE(image.pixel(16, 17), ButtonFace());
        QCOMPARE(image.pixel(16, 2), kGray);
        QCOMPARE(image.pixel(1, 1), ButtonFace()); // rounded corner
        QCOMPARE(image.pixel(4, 1), kBlack);
        // Splitting at x 17, half the width, puts one pin in each box. Corners are inclusive, so
        // each pin is 6 by 6 pixels, and the two mirror each other: 33 - 8 = 25 and 33 - 13 = 20.
        QCOMPARE(BoxOf(image, kYellow, 0, 17), QRect(QPoint(8, 6), QPoint(13, 11)));
        QCOMPARE(BoxOf(image, kYellow, 17, 34), QRect(QPoint(20, 6), QPoint(25, 11)));
    }

    void closedJumperPixels_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QRgb>("ring");
        // A closed jumper fills its whole rectangle, square corners included. The border style
        // decides whether the outermost pixels are black or have the colour of the body.
        QTest::newRow("single border") << int(bsSingle) << kBlack;
        QTest::newRow("no border") << int(bsNone) << kMaroon;
    }

    void closedJumperPixels()
    {
        QFETCH(int, style);
        QFETCH(QRgb, ring);
        TTwoJumper jumper(nullptr);
        jumper.SetClosed(true);
        jumper.SetBorderStyle(TBorderStyle(style));
        const QImage image = Picture(jumper);
        for (const QPoint corner : {QPoint(0, 0), QPoint(33, 0), QPoint(0, 17), QPoint(33, 17), QPoint(16, 0), QPoint(0, 9)})
            QCOMPARE(image.pixel(corner), ring);
        // One pixel in from the corner the body shows with either style, so the border is a single
        // pixel wide.
        QCOMPARE(image.pixel(1, 1), kMaroon);
        QCOMPARE(image.pixel(16, 9), kMaroon);
        QCOMPARE(BoxOf(image, kYellow, 0, 17), QRect(QPoint(8, 6), QPoint(13, 11)));
        QCOMPARE(BoxOf(image, kYellow, 17, 34), QRect(QPoint(20, 6), QPoint(25, 11)));
    }

    // Every orientation is an exact turn of the horizontal picture.
    void orientationsTurnThePicture_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::newRow("down") << int(otDown);
        QTest::newRow("left") << int(otLeft);
        QTest::newRow("right") << int(otRight);
    }

    void orientationsTurnThePicture()
    {
        QFETCH(int, orientation);
        TTwoJumper up(nullptr);
        up.SetClosed(true);
        const QImage u = Picture(up);
        const int w = u.width();
        const int h = u.height();

        TTwoJumper turned(nullptr);
        turned.SetClosed(true);
        const bool vertical = orientation == otLeft || orientation == otRight;
        // The new size is set before the turn and before any painting. An unpainted jumper keeps
        // its size when turned; had it been painted first, the turn would exchange width and
        // height again and undo this.
        turned.resize(vertical ? QSize(h, w) : QSize(w, h));
        turned.SetOrientation(TOrientationType(orientation));
        const QImage t = Picture(turned);
        QCOMPARE(t.size(), turned.size());
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y) {
                // Shows where a pixel of the upright picture must land. With w 34 and h 18, the
                // top left pixel (0, 0) goes to (33, 17) for down, to (0, 33) for left, a quarter
                // turn anticlockwise, and to (17, 0) for right, a quarter turn clockwise.
                const QPoint to = orientation == otDown ? QPoint(w - 1 - x, h - 1 - y)
                                : orientation == otLeft ? QPoint(y, w - 1 - x)
                                                        : QPoint(h - 1 - y, x);
                if (t.pixel(to) != u.pixel(x, y))
                    QFAIL(qPrintable(QString("pixel (%1, %2) went astray").arg(x).arg(y)));
            }
    }

    // Width and height change places when a painted jumper moves between the horizontal pair, up
    // and down, and the vertical pair, left and right. Right and then down crosses twice: 34 by 18
    // becomes 18 by 34 and then 34 by 18 again.
    void turningAcrossAxesAfterPaintExchangesSize_data()
    {
        QTest::addColumn<QList<int>>("turns");
        QTest::addColumn<bool>("paintedFirst");
        QTest::addColumn<QSize>("size");
        QTest::newRow("up to down keeps size") << QList<int>{otDown} << true << QSize(34, 18);
        QTest::newRow("up to right exchanges") << QList<int>{otRight} << true << QSize(18, 34);
        QTest::newRow("up to left exchanges") << QList<int>{otLeft} << true << QSize(18, 34);
        QTest::newRow("right and back keeps size") << QList<int>{otRight, otUp} << true << QSize(34, 18);
        QTest::newRow("right, down keeps size") << QList<int>{otRight, otDown} << true << QSize(34, 18);
        QTest::newRow("never painted keeps size") << QList<int>{otRight} << false << QSize(34, 18);
    }

    void turningAcrossAxesAfterPaintExchangesSize()
    {
        QFETCH(QList<int>, turns);
        QFETCH(bool, paintedFirst);
        QFETCH(QSize, size);
        TTwoJumper jumper(nullptr);
        if (paintedFirst)
            Picture(jumper);
        for (int orientation : turns)
            jumper.SetOrientation(TOrientationType(orientation));
        // Painting once more before the comparison makes sure that a paint after the turn does not
        // alter the size either.
        Picture(jumper);
        QCOMPARE(jumper.size(), size);
    }

    // A painted jumper turned onto the other axis has its new size as soon as it is turned.
    void turnAcrossAxesExchangesSizeBeforeTheNextPaint()
    {
        TTwoJumper jumper(nullptr);
        Picture(jumper);
        jumper.SetOrientation(otLeft);
        QCOMPARE(jumper.size(), QSize(18, 34));
    }

    void turnedJumperShowsPinsOneAboveTheOther()
    {
        ShownJumper<TTwoJumper> shown;
        TTwoJumper* jumper = shown.jumper;
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        jumper->SetOrientation(otRight);
        QTRY_COMPARE(jumper->size(), QSize(18, 34));
        const QImage image = Picture(*jumper);
        // A clockwise turn takes (x, y) to (17 - y, x). The pins' rows 6 to 11 become columns 6 to
        // 11, and their columns 8 to 25 become rows, so one box spans both pins and the gap
        // between them.
        QCOMPARE(BoxOf(image, kYellow, 0, 18), QRect(QPoint(6, 8), QPoint(11, 25)));
    }

    void backgroundTakesExactRadioPanelColour()
    {
        const QRgb panelColour = qRgb(0, 0, 255);
        TRadioPanel panel(nullptr);
        panel.SetColor(clBlue);
        auto* onPanel = new TTwoJumper(&panel);
        SetParentControl(onPanel, &panel);
        // Pixel (0, 0) lies outside the outline of an open jumper and so shows the background.
        QCOMPARE(Picture(*onPanel).pixel(0, 0), panelColour);

        TDerivedRadioPanel derived(nullptr);
        derived.SetColor(clBlue);
        auto* onDerived = new TTwoJumper(&derived);
        SetParentControl(onDerived, &derived);
        // The derived panel is blue too, yet the jumper on it keeps the button face colour: the
        // panel's class must match exactly.
        QCOMPARE(Picture(*onDerived).pixel(0, 0), ButtonFace());
    }

    void settersRepaintOnlyOnChange()
    {
        ShownJumper<CountingJumper> shown;
        CountingJumper* jumper = shown.jumper;
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        // The first paint has to be over before counting begins, or it would be taken for the work
        // of a setter.
        QTRY_VERIFY(jumper->paints > 0);

        // Called with false, each entry sets the value the jumper already has; with true, a
        // different one. Changes are not undone, which does no harm as each entry has its own
        // property. The turn goes to down, on the same axis, so no change of size comes into the
        // count.
        const std::vector<std::function<void(bool)>> setters = {
            [&](bool change) { jumper->SetClosed(change ? !jumper->Closed() : jumper->Closed()); },
            [&](bool change) { jumper->SetBaseColor(change ? clBlue : jumper->BaseColor()); },
            [&](bool change) { jumper->SetPinColor(change ? clRed : jumper->PinColor()); },
            [&](bool change) { jumper->SetJumperColor(change ? clBlack : jumper->JumperColor()); },
            [&](bool change) { jumper->SetBorderStyle(change ? bsNone : jumper->BorderStyle()); },
            [&](bool change) { jumper->SetOrientation(change ? otDown : jumper->Orientation()); },
        };
        for (const auto& set : setters) {
            QVERIFY(RunUntilIdle());
            // Resetting the count only when the loop is idle keeps a repaint still pending from
            // the previous setter out of this one's count.
            jumper->paints = 0;
            set(false);
            QVERIFY(RunUntilIdle());
            QCOMPARE(jumper->paints, 0);
            set(true);
            QVERIFY(RunUntilIdle());
            QCOMPARE(jumper->paints, 1);
        }
    }

    // Space is a click: the same toggle before OnClick. Its key held down repeats nothing.
    void clickTogglesThenRaisesOnClick_data()
    {
        QTest::addColumn<bool>("bySpace");
        QTest::newRow("click") << false;
        QTest::newRow("Space") << true;
    }

    void clickTogglesThenRaisesOnClick()
    {
        QFETCH(bool, bySpace);
        TTwoJumper jumper(nullptr);
        QList<bool> seen;
        // Records the state as the handler sees it. The expected true, then false shows that the
        // toggle comes before the event.
        jumper.OnClick = [&](TComponent* sender) {
            QCOMPARE(sender, &jumper);
            seen << jumper.Closed();
        };
        for (int n = 0; n < 2; ++n)
            if (bySpace)
                QTest::keyClick(&jumper, Qt::Key_Space);
            else
                QTest::mouseClick(&jumper, Qt::LeftButton);
        if (bySpace) {
            // The last argument marks the key press as an automatic repeat. It must not add a
            // third entry to the list.
            QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
            QApplication::sendEvent(&jumper, &repeated);
        }
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(seen, (QList<bool>{true, false}));
    }

    void releaseOutsideIsNoClick()
    {
        TTwoJumper jumper(nullptr);
        QTest::mousePress(&jumper, Qt::LeftButton, {}, QPoint(5, 5));
        // At x 50 the release is beyond the jumper's width of 34, so the press before it must not
        // count as a click.
        QTest::mouseRelease(&jumper, Qt::LeftButton, {}, QPoint(50, 5));
        QVERIFY(!jumper.Closed());
    }

    void doubleClickTogglesOnce()
    {
        TTwoJumper jumper(nullptr);
        int clicks = 0;
        jumper.OnClick = [&](TComponent*) { ++clicks; };
        // Qt reports the second press of a double click as a double-click event in place of a
        // press. The first press and release toggle the jumper, and the other two events must add
        // neither a toggle nor an OnClick.
        SendClick(&jumper, QEvent::MouseButtonPress);
        SendClick(&jumper, QEvent::MouseButtonRelease);
        SendClick(&jumper, QEvent::MouseButtonDblClick);
        SendClick(&jumper, QEvent::MouseButtonRelease);
        QCOMPARE(clicks, 1);
        QVERIFY(jumper.Closed());
    }

    // The focus mark: a white ring and a black one around the pins, on the body, for either
    // state; the outline, the pins and the background stay as they are unfocused.
    void focusedJumperShowsItsMark_data()
    {
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QRgb>("body");
        QTest::newRow("open") << false << kGray;
        QTest::newRow("closed") << true << kMaroon;
    }

    void focusedJumperShowsItsMark()
    {
        QFETCH(bool, closed);
        QFETCH(QRgb, body);
        ShownJumper<TTwoJumper> shown;
        shown.jumper->SetClosed(closed);
        // Being exposed is not enough here: a widget has the keyboard focus only while its window
        // is active.
        QVERIFY(QTest::qWaitForWindowActive(&shown.window));
        shown.jumper->setFocus(Qt::TabFocusReason);
        QVERIFY(shown.jumper->hasFocus());
        const QImage focused = Picture(*shown.jumper);
        shown.jumper->clearFocus();
        const QImage unfocused = Picture(*shown.jumper);
        // The black rectangle is the white one grown by a pixel on each side. Both go round the
        // pins, which reach from (8, 6) to (25, 11), and stay clear of the outline.
        const QRect white(QPoint(5, 4), QPoint(28, 13));
        const QRect black(QPoint(4, 3), QPoint(29, 14));
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 34; ++x) {
                const QPoint at(x, y);
                // Taking away the rectangle shrunk by one pixel leaves just its edge, so each ring
                // is one pixel wide.
                const bool onWhite = white.contains(at) && !white.adjusted(1, 1, -1, -1).contains(at);
                const bool onBlack = black.contains(at) && !white.contains(at);
                const QRgb expected = onWhite ? kWhite : onBlack ? kBlack : unfocused.pixel(at);
                QVERIFY2(focused.pixel(at) == expected, qPrintable(QString("(%1, %2)").arg(x).arg(y)));
                // The mark may cover nothing but body: wherever a ring is drawn, the unfocused
                // picture must have the body's plain colour.
                if (onWhite || onBlack)
                    QVERIFY2(unfocused.pixel(at) == body, qPrintable(QString("(%1, %2)").arg(x).arg(y)));
            }
    }

    // Tab reaches a jumper, a click does not take the focus, and the arrow keys walk the
    // jumpers of its panel in the order of their labels, stopping at either end.
    void arrowKeysWalkTheRow()
    {
        TForm window(nullptr);
        auto* panel = new TRadioPanel(&window);
        SetParentControl(panel, &window);
        panel->show();
        // Labels by rows, out of the jumpers' order of making: A10 after A9.
        const QStringList names{"A9", "A10", "A3"};
        QList<TTwoJumper*> jumpers;
        for (int row = 0; row < names.size(); ++row) {
            auto* label = new TLabel(panel);
            label->SetCaption(names[row]);
            // Each label shares its vertical position with the jumper to its right, with rows 20
            // pixels apart.
            label->setGeometry(0, 20 * row, 30, 18);
            SetParentControl(label, panel);
            jumpers << new TTwoJumper(panel);
            jumpers.last()->move(40, 20 * row);
            SetParentControl(jumpers.last(), panel);
        }
        window.resize(100, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(jumpers[0]->focusPolicy(), Qt::TabFocus);
        // The focus may already be on this jumper once the window is active. It is cleared so that
        // the next check speaks for the click alone.
        jumpers[0]->clearFocus();
        QTest::mouseClick(jumpers[0], Qt::LeftButton);
        QVERIFY(!jumpers[0]->hasFocus());
        TTwoJumper* const a3 = jumpers[2];
        TTwoJumper* const a9 = jumpers[0];
        TTwoJumper* const a10 = jumpers[1];
        a3->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(a3));
        // Up and Left go back, Down and Right go forward. The first step, Up from A3, and the
        // fourth, Down from A10, try the two ends, where the focus must stay put.
        const struct {
            Qt::Key key;
            TTwoJumper* to;
        } steps[] = {{Qt::Key_Up, a3}, {Qt::Key_Down, a9}, {Qt::Key_Right, a10}, {Qt::Key_Down, a10}, {Qt::Key_Left, a9}, {Qt::Key_Up, a3}};
        for (const auto& step : steps) {
            // The key goes to whichever widget has the focus, so each step starts where the one
            // before it ended.
            QTest::keyClick(QApplication::focusWidget(), step.key);
            QVERIFY2(QApplication::focusWidget() == step.to, qPrintable(QString::number(&step - steps)));
        }
    }

    // Only a panel of exactly the radio-panel class makes a click one-of-many.
    void clickOnRadioEnabledPanel_data()
    {
        // In these rows sisterClosedAfter is false where the click must open the other jumper, and
        // true where it must leave it alone.
        QTest::addColumn<bool>("derivedPanel");
        QTest::addColumn<bool>("radioEnabled");
        QTest::addColumn<bool>("sisterClosedAfter");
        QTest::addColumn<bool>("bySpace");
        QTest::newRow("radio-enabled panel") << false << true << false << false;
        QTest::newRow("panel not radio-enabled") << false << false << true << false;
        QTest::newRow("derived radio-enabled panel") << true << true << true << false;
        QTest::newRow("Space, radio-enabled panel") << false << true << false << true;
        QTest::newRow("Space, panel not radio-enabled") << false << false << true << true;
    }

    void clickOnRadioEnabledPanel()
    {
        QFETCH(bool, derivedPanel);
        QFETCH(bool, radioEnabled);
        QFETCH(bool, sisterClosedAfter);
        std::unique_ptr<TRadioPanel> panel(derivedPanel ? new TDerivedRadioPanel(nullptr) : new TRadioPanel(nullptr));
        panel->SetRadioEnabled(radioEnabled);
        auto* sister = new TTwoJumper(panel.get());
        auto* clicked = new TTwoJumper(panel.get());
        SetParentControl(sister, panel.get());
        SetParentControl(clicked, panel.get());
        // The sister is closed in code before the click, so if it is open afterwards the click has
        // done it.
        sister->SetClosed(true);
        // Starting from false, this also catches an OnClick that is not raised at all.
        bool closedAtOnClick = false;
        clicked->OnClick = [&](TComponent*) { closedAtOnClick = clicked->Closed(); };
        QFETCH(bool, bySpace);
        if (bySpace)
            QTest::keyClick(clicked, Qt::Key_Space);
        else
            QTest::mouseClick(clicked, Qt::LeftButton);
        QVERIFY(closedAtOnClick);
        QCOMPARE(sister->Closed(), sisterClosedAfter);
    }
};

QX_TEST_MAIN(TestTwoJumper)
#include "tst_twojumper.moc"
