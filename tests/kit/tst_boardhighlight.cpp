/*
 * Checks board highlights from the blending of single pixels up to the way a group of them reacts
 * together. The early tests blend over plain grey images and compare worked pixel values. The
 * later ones put highlights on a board image, wait until they are prepared, then compare their
 * looks with the same blend applied to the picture underneath. The last tests drive enters, popup
 * activation and the open-first message, and check which highlights of a group respond. The
 * pointer is shared by all tests, so it is parked before each one.
 */
#include "platform/ControlParent.h"
#include "platform/TMainMenu.h"
#include "setupctrls/BlendHighlight.h"
#include "setupctrls/SetupCtrls.h"
#include "tests/IdleLoop.h"
#include "tests/ParkedPointer.h"
#include "tests/PictureFixture.h"
#include "tests/StretchedBoard.h"
#include "tests/TestMain.h"

#include <memory>

namespace {

// Adds nothing but a different exact class, which is enough to keep it from being a twin of a
// plain highlight with the same title and kind.
class TDerivedHighlight : public TBoardHighlight {
public:
    using TBoardHighlight::TBoardHighlight;
};

// A board image in all but exact class, for showing that highlights on it find no twins.
class TDerivedBoardImage : public TBoardImage {
public:
    using TBoardImage::TBoardImage;
};

// Equal channels make the tint easy to read: a yellow ring raises red and green above 128 and
// lowers blue. The format matters too, since QImage equality also compares formats.
QImage Grey(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(128, 128, 128));
    return image;
}

// The image comes by value, so the caller's copy stays untouched and can be compared afterwards.
// The blend takes the last column and row, not the size: 64 and 64 for a 65 by 65 image.
QImage Blended(QImage image, float opacity, bool bright)
{
    BlendHighlight(image, image.width() - 1, image.height() - 1, opacity, clYellow, bright);
    return image;
}

// Counts the paint events sent to one widget. It must be declared after the board that owns the
// widget, so that it goes first.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False lets the event go on to the widget, which still paints as usual.
        return false;
    }
};

// Puts the states in one list, in the order given, so that a single comparison covers both who is
// lit and who is not.
QList<bool> EnteredStates(const std::vector<TBoardHighlight*>& highlights)
{
    QList<bool> states;
    for (const TBoardHighlight* highlight : highlights)
        states << highlight->Entered();
    return states;
}

} // namespace

class TestBoardHighlight : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // QtTest runs this before every test function and data row. A pointer left over a
        // highlight by one test could otherwise light it in the next.
        ParkPointer();
    }

    void kindsSetColour_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<TColor>("color");
        // A TColor holds blue in its high byte and red in its low one, so 0xFF0000 is blue and
        // 0x0000FF is red.
        QTest::newRow("options") << int(htOptions) << TColor(0xFF0000);
        QTest::newRow("settings") << int(htSettings) << TColor(0x00FFFF);
        QTest::newRow("calibration") << int(htCalibration) << TColor(0x0000FF);
    }

    void kindsSetColour()
    {
        QFETCH(int, type);
        QFETCH(TColor, color);
        TBoardHighlight highlight(nullptr);
        QCOMPARE(highlight.size(), QSize(65, 65));
        QCOMPARE(highlight.HighlightType(), htSettings);
        highlight.SetHighlightType(THighlightType(type));
        QCOMPARE(highlight.RingColor(), color);
        // 7 is no kind: setting it must leave the colour of the last valid kind in place.
        highlight.SetHighlightType(THighlightType(7));
        QCOMPARE(highlight.RingColor(), color);
    }

    // The worked values of a 65 by 65 highlight of each kind over grey.
    void blendValues_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("look");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QRgb>("color");
        // At the centre the tint's weight is 0.16, halved by the idle opacity 0.5 to 0.08. Red is
        // 128 * 0.92 + 255 * 0.08 = 138.16, and blue is 128 * 0.92 = 117.76.
        QTest::newRow("settings, centre, idle") << int(htSettings) << "idle" << QPoint(32, 32) << qRgb(138, 138, 118);
        // Bright doubles the weight to 0.32 at full opacity: red is 128 * 0.68 + 255 * 0.32 =
        // 168.64, and blue is 87.04.
        QTest::newRow("settings, centre, bright") << int(htSettings) << "bright" << QPoint(32, 32) << qRgb(169, 169, 87);
        // Column 60 lies at 60 / 32 - 1 = 0.875 of the radius, the middle of the ring, where the
        // weight is 1. At opacity 0.5 red comes to 191.5, which rounds to the even 192.
        QTest::newRow("settings, on the ring, idle") << int(htSettings) << "idle" << QPoint(60, 32) << qRgb(192, 192, 64);
        // Doubling takes the weight to 2. Above 1 the base turns white and the weight folds back
        // to 2 - 2 = 0, leaving pure white.
        QTest::newRow("settings, on the ring, bright") << int(htSettings) << "bright" << QPoint(60, 32) << qRgb(255, 255, 255);
        // Column 0 is at radius 1, where the ring has ended.
        QTest::newRow("settings, edge, idle") << int(htSettings) << "idle" << QPoint(0, 32) << qRgb(128, 128, 128);
        QTest::newRow("settings, edge, bright") << int(htSettings) << "bright" << QPoint(0, 32) << qRgb(128, 128, 128);
        QTest::newRow("options, centre, idle") << int(htOptions) << "idle" << QPoint(32, 32) << qRgb(123, 123, 133);
        QTest::newRow("options, on the ring, lit") << int(htOptions) << "lit" << QPoint(60, 32) << qRgb(64, 64, 192);
        QTest::newRow("calibration, centre, idle") << int(htCalibration) << "idle" << QPoint(32, 32) << qRgb(138, 118, 118);
        // Blue and green keep a quarter of the grey, 32, while red gets 32 + 255 * 0.75 = 223.25.
        QTest::newRow("calibration, on the ring, lit") << int(htCalibration) << "lit" << QPoint(60, 32) << qRgb(223, 32, 32);
    }

    void blendValues()
    {
        QFETCH(int, kind);
        QFETCH(QString, look);
        QFETCH(QPoint, pixel);
        QFETCH(QRgb, color);
        // The kind's number is its index in the style table.
        const THighlightStyle& style = kHighlightStyles[kind];
        const float opacity = look == "idle" ? style.idleOpacity : look == "lit" ? style.litOpacity : style.brightOpacity;
        QImage blended = Grey(65, 65);
        BlendHighlight(blended, 64, 64, opacity, style.ringColor, look == "bright");
        QCOMPARE(blended.pixel(pixel), color);
    }

    void outermostPixelsStayUnchanged()
    {
        for (const QSize size : {QSize(65, 65), QSize(36, 87), QSize(170, 25)})
            for (const bool bright : {false, true}) {
                // At full opacity any weight reaching the border would show most strongly. The
                // first and last columns and rows map to -1 and 1, so their pixels are at least
                // one radius from the centre.
                const QImage blended = Blended(Grey(size.width(), size.height()), 1.0f, bright);
                for (int x = 0; x < size.width(); ++x) {
                    QCOMPARE(blended.pixel(x, 0), qRgb(128, 128, 128));
                    QCOMPARE(blended.pixel(x, size.height() - 1), qRgb(128, 128, 128));
                }
                for (int y = 0; y < size.height(); ++y) {
                    QCOMPARE(blended.pixel(0, y), qRgb(128, 128, 128));
                    QCOMPARE(blended.pixel(size.width() - 1, y), qRgb(128, 128, 128));
                }
                // Without this, a blend that did nothing at all would pass.
                QVERIFY(blended != Grey(size.width(), size.height()));
            }
    }

    void tinyHighlightsShowThePictureUnchanged_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("one pixel wide") << QSize(1, 40);
        QTest::newRow("one pixel high") << QSize(40, 1);
        QTest::newRow("one pixel") << QSize(1, 1);
    }

    void tinyHighlightsShowThePictureUnchanged()
    {
        // A side of one pixel makes the last index 0, and the scale 2 / 0 has no finite value. The
        // blend has to leave such an image alone.
        QFETCH(QSize, size);
        const QImage grey = Grey(size.width(), size.height());
        QCOMPARE(Blended(grey, 1.0f, true), grey);
    }

    // The looks are blended over the photograph exactly as the board image drew it.
    void looksAreBlendedOverThePictureAsDrawn()
    {
        Board board(StripedPicture(600, 650));
        auto* highlight = board.Add(QRect(41, 316, 170, 25), "Output Channel");
        QVERIFY(board.Show());
        // The looks are made with the first paint, which needs the event loop to run, hence the
        // wait before reading them.
        QTRY_VERIFY(highlight->Prepared());
        const QImage under = board.image->PaintedUnder(highlight);
        QImage imageAlone(board.image->size(), QImage::Format_RGB32);
        // Empty render flags leave out child widgets, so the highlight itself is not in this
        // picture.
        board.image->render(&imageAlone, {}, {}, QWidget::RenderFlags());
        QCOMPARE(under, imageAlone.copy(highlight->geometry()));
        QCOMPARE(highlight->Look(), Blended(under, 0.5f, false));
        // The grab is converted because images of different formats never compare equal. Using the
        // highlight's geometry here relies on the board image starting at the window's origin.
        const QImage onScreen = board.window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(onScreen.copy(highlight->geometry()), highlight->Look());
    }

    void earlierOverlappingHighlightIsPartOfTheBackground()
    {
        Board board(FlatPicture(600, 650, QColor(128, 128, 128)));
        auto* first = board.Add(QRect(10, 10, 65, 65), "A", htOptions);
        auto* second = board.Add(QRect(40, 10, 65, 65), "B");
        QVERIFY(board.Show());
        QTRY_VERIFY(second->Prepared());
        const QImage under = board.image->PaintedUnder(second);
        // The first covers columns 10 to 74 and the second starts at 40, so they share 35 columns:
        // 0 to 34 of the second, 30 to 64 of the first.
        QCOMPARE(under.copy(0, 0, 35, 65), first->Look().copy(30, 0, 35, 65));
        QCOMPARE(second->Look(), Blended(under, 0.5f, false));
    }

    void looksFollowEnteredAndPopupActive()
    {
        Board board(FlatPicture(600, 650, QColor(128, 128, 128)));
        auto* highlight = board.Add(QRect(10, 10, 65, 65), "A");
        QVERIFY(board.Show());
        QTRY_VERIFY(highlight->Prepared());
        const QImage under = board.image->PaintedUnder(highlight);
        QCOMPARE(highlight->Look(), Blended(under, 0.5f, false));
        // Either state alone gives the lit look, at 0.75. Both together give the bright one, and
        // neither gives the idle one.
        highlight->SetPopupActive(true);
        QCOMPARE(highlight->Look(), Blended(under, 0.75f, false));
        highlight->CMMouseEnter(0);
        QCOMPARE(highlight->Look(), Blended(under, 1.0f, true));
        highlight->SetPopupActive(false);
        QCOMPARE(highlight->Look(), Blended(under, 0.75f, false));
    }

    // A resize after the first paint makes the looks again, at the new size, from what then
    // lies under the highlight.
    void resizedAfterFirstPaintRebuildsItsLooks()
    {
        Board board(FlatPicture(600, 650, QColor(128, 128, 128)));
        auto* highlight = board.Add(QRect(10, 10, 65, 65), "A");
        QVERIFY(board.Show());
        QTRY_VERIFY(highlight->Prepared());
        highlight->resize(41, 31);
        // Read after the resize, since the picture underneath is cut to the highlight's current
        // size.
        const QImage under = board.image->PaintedUnder(highlight);
        QCOMPARE(under.size(), QSize(41, 31));
        QCOMPARE(highlight->Look(), Blended(under, 0.5f, false));
    }

    void kindChangedAfterFirstPaintKeepsItsLooks()
    {
        Board board(FlatPicture(600, 650, QColor(128, 128, 128)));
        auto* highlight = board.Add(QRect(10, 10, 65, 65), "A");
        QVERIFY(board.Show());
        QTRY_VERIFY(highlight->Prepared());
        const QImage idle = highlight->Look();
        highlight->SetHighlightType(htCalibration);
        // Paints at once, giving a rebuild in the new colour the chance to show up in the
        // comparison below.
        highlight->repaint();
        QCOMPARE(highlight->Look(), idle);
    }

    void firstPaintTakesTheImagesMenu()
    {
        Board board(FlatPicture(60, 60, Qt::gray));
        TComponent menuOwner(nullptr);
        auto* menu = new TMainMenu(&menuOwner);
        // Only the image is given a menu; the highlight must pick it up by itself when it first
        // paints.
        board.image->SetMenu(menu);
        auto* highlight = board.Add(QRect(10, 10, 20, 20), "A");
        QVERIFY(board.Show());
        QTRY_VERIFY(highlight->Prepared());
        QCOMPARE(highlight->Menu(), menu);
    }

    // Twins: same board image, exact class, equal title (case counts) and equal kind.
    void enterLightsEveryTwinOnly()
    {
        Board board(FlatPicture(60, 60, Qt::gray));
        auto* entered = board.Add(QRect(0, 0, 40, 40), "Base Address");
        auto* twin = board.Add(QRect(50, 0, 40, 40), "Base Address");
        auto* otherKind = board.Add(QRect(100, 0, 40, 40), "Base Address", htOptions);
        auto* otherCase = board.Add(QRect(150, 0, 40, 40), "base address");
        auto* derived = board.Add<TDerivedHighlight>(QRect(200, 0, 40, 40), "Base Address");
        QVERIFY(board.Show());
        // A real pointer move onto the first highlight only, so the twin can light up only through
        // the group.
        QCursor::setPos(board.window.mapToGlobal(QPoint(20, 20)));
        QTRY_VERIFY(entered->Entered());
        QCOMPARE(EnteredStates({entered, twin, otherKind, otherCase, derived}), (QList<bool>{true, true, false, false, false}));
        // The list includes the highlight that was asked.
        QCOMPARE(entered->Twins(), (std::vector<TBoardHighlight*>{entered, twin}));
    }

    // A second enter, relayed or not, changes nothing: not even a repaint.
    void enterIsNotRepeatedWhileEntered()
    {
        Board board(FlatPicture(60, 60, Qt::gray));
        auto* first = board.Add(QRect(0, 0, 40, 40), "A");
        auto* twin = board.Add(QRect(50, 0, 40, 40), "A");
        QVERIFY(board.Show());
        QTRY_VERIFY(twin->Prepared());
        // Paints still pending from showing the window must be done before counting starts.
        QVERIFY(RunUntilIdle());
        PaintCounter firstPaints(first);
        PaintCounter twinPaints(twin);
        first->CMMouseEnter(0);
        QCOMPARE(EnteredStates({first, twin}), (QList<bool>{true, true}));
        QVERIFY(RunUntilIdle());
        // Proves that the counters do see repaints, so that the zero below means something.
        QVERIFY(firstPaints.paints > 0 && twinPaints.paints > 0);
        firstPaints.paints = twinPaints.paints = 0;
        first->CMMouseEnter(0);
        // The argument 1 marks an enter relayed from a twin, 0 the pointer's own.
        twin->CMMouseEnter(1);
        first->CMMouseEnter(1);
        QVERIFY(RunUntilIdle());
        QCOMPARE(firstPaints.paints + twinPaints.paints, 0);
    }

    void noTwinsUnderAnotherParent()
    {
        TDerivedBoardImage derived(nullptr);
        QWidget plain;
        for (QWidget* parent : {static_cast<QWidget*>(&derived), &plain}) {
            auto* one = new TBoardHighlight(nullptr);
            auto* two = new TBoardHighlight(nullptr);
            // Declared inside the loop, these delete the highlights before the parent goes. A
            // deleted widget leaves its parent's child list, so nothing is deleted twice.
            std::unique_ptr<TBoardHighlight> ownedOne(one), ownedTwo(two);
            SetParentControl(one, parent);
            SetParentControl(two, parent);
            // Both highlights are made alike, so the parent's class is all that can keep them from
            // being twins.
            QVERIFY(one->Twins().empty());
            one->CMMouseEnter(0);
            QVERIFY(one->Entered());
            QVERIFY(!two->Entered());
        }
    }

    // Activating a popup brings its highlight and the twins to the front, in that order.
    void popupActivationBringsTheGroupToTheFront()
    {
        Board board(FlatPicture(60, 60, Qt::gray));
        auto* a = board.Add(QRect(0, 0, 40, 40), "A");
        auto* b = board.Add(QRect(10, 0, 40, 40), "A");
        auto* c = board.Add(QRect(20, 0, 40, 40), "C");
        auto* d = board.Add(QRect(30, 0, 40, 40), "A", htOptions);
        a->SetPopupActive(true);
        const QObjectList order = board.image->children();
        // The child list runs from back to front. Raising a gives b, c, d, a; raising b then gives
        // c, d, a, b. The title of d matches, but its kind does not.
        QCOMPARE(order, (QObjectList{c, d, a, b}));
        QVERIFY(a->PopupActive() && b->PopupActive());
        QVERIFY(!c->PopupActive() && !d->PopupActive());
    }

    void openFirstHighlightMessage()
    {
        Board board(FlatPicture(60, 60, Qt::gray));
        auto* first = board.Add(QRect(0, 0, 40, 40), "A");
        auto* twin = board.Add(QRect(50, 0, 40, 40), "A");
        int clicks = 0;
        first->OnClick = [&](TComponent* sender) {
            // A failed comparison returns from this lambda only, before the count goes up, so the
            // count check below fails as well.
            QCOMPARE(sender, first);
            ++clicks;
        };
        QEvent message(WM_OPENFIRSTHIGHLIGHT);
        QCoreApplication::sendEvent(board.image, &message); // without First it is ignored
        QCOMPARE(clicks, 0);
        QCOMPARE(EnteredStates({first, twin}), (QList<bool>{false, false}));

        board.image->SetFirst(first);
        // Delivery is synchronous, so the results can be checked right away and the same event
        // object sent again.
        QCoreApplication::sendEvent(board.image, &message);
        QCOMPARE(clicks, 1);
        // Opening also enters the highlight, which lights its twin, but the click reaches the
        // first highlight alone.
        QCOMPARE(EnteredStates({first, twin}), (QList<bool>{true, true}));
    }
};

QX_TEST_MAIN(TestBoardHighlight)
#include "tst_boardhighlight.moc"
