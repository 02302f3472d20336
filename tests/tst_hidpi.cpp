#include "BlendHighlight.h"
#include "ControlParent.h"
#include "PictureFixture.h"
#include "SetupCtrls.h"
#include "StretchedBoard.h"
#include "TForm.h"
#include "TestMain.h"

#include <memory>

// Runs with QT_SCALE_FACTOR=2: every logical pixel is two by two device pixels.
namespace {

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kGray = qRgb(128, 128, 128);
const QRgb kMaroon = qRgb(128, 0, 0);
const QRgb kYellow = qRgb(255, 255, 0);

QImage DevicePixels(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Flat grey, w by h device pixels, two to each logical pixel.
QImage Grey(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    image.fill(kGray);
    return image;
}

// The smallest box holding every pixel of the given colour within region.
QRect BoxOf(const QImage& image, QRgb color, QRect region)
{
    QRect box;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (image.pixel(x, y) == color)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class TestHiDpi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QWidget widget;
        QCOMPARE(widget.devicePixelRatioF(), 2.0);
    }

    // The pin boxes (8, 6, 14, 12) and (20, 6, 26, 12) and the outline of
    // RoundRect(1, 1, 33, 17, 9, 9), on the grid twice as fine.
    void jumperIsDrawnOnTheDeviceGrid_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("deviceSize");
        QTest::addColumn<QRect>("firstPin");
        QTest::addColumn<QRect>("secondPin");
        QTest::newRow("up") << int(otUp) << QSize(68, 36) << QRect(QPoint(16, 12), QPoint(27, 23))
                            << QRect(QPoint(40, 12), QPoint(51, 23));
        QTest::newRow("down") << int(otDown) << QSize(68, 36) << QRect(QPoint(16, 12), QPoint(27, 23))
                              << QRect(QPoint(40, 12), QPoint(51, 23));
        QTest::newRow("right") << int(otRight) << QSize(36, 68) << QRect(QPoint(12, 16), QPoint(23, 27))
                               << QRect(QPoint(12, 40), QPoint(23, 51));
    }

    void jumperIsDrawnOnTheDeviceGrid()
    {
        QFETCH(int, orientation);
        QFETCH(QSize, deviceSize);
        QFETCH(QRect, firstPin);
        QFETCH(QRect, secondPin);
        const bool vertical = deviceSize.width() < deviceSize.height();
        TForm window(nullptr);
        auto* jumper = new TTwoJumper(&window);
        SetParentControl(jumper, &window);
        if (vertical)
            jumper->resize(18, 34);
        jumper->SetOrientation(TOrientationType(orientation));
        const QImage image = DevicePixels(*jumper);
        QCOMPARE(image.size(), deviceSize);
        const QRect firstHalf = vertical ? QRect(0, 0, 36, 34) : QRect(0, 0, 34, 36);
        const QRect secondHalf = vertical ? QRect(0, 34, 36, 34) : QRect(34, 0, 34, 36);
        QCOMPARE(BoxOf(image, kYellow, firstHalf), firstPin);
        QCOMPARE(BoxOf(image, kYellow, secondHalf), secondPin);
        // A pin is a circle of radius 6 device pixels, not a circle of 3 enlarged: its outermost
        // lines are 4 pixels long, where the enlarged one's are 8.
        const QRect topLine(firstPin.topLeft(), QSize(12, 1));
        const QRect leftLine(firstPin.topLeft(), QSize(1, 12));
        QCOMPARE(BoxOf(image, kYellow, topLine), topLine.adjusted(4, 0, -4, 0));
        QCOMPARE(BoxOf(image, kYellow, leftLine), leftLine.adjusted(0, 4, 0, -4));
        // Across the body between the pins: the background ring and the outline are one
        // logical pixel wide each, two device pixels.
        const auto across = [&](int i) { return vertical ? image.pixel(i, 34) : image.pixel(34, i); };
        const QRgb face = ToQColor(clBtnFace).rgb();
        for (const int i : {0, 1, 34, 35})
            QCOMPARE(across(i), face);
        for (const int i : {2, 3, 32, 33})
            QCOMPARE(across(i), kBlack);
        for (const int i : {4, 31})
            QCOMPARE(across(i), kGray);
    }

    void closedJumperOutlineIsTwoDevicePixels()
    {
        TForm window(nullptr);
        auto* jumper = new TTwoJumper(&window);
        SetParentControl(jumper, &window);
        jumper->SetClosed(true);
        const QImage image = DevicePixels(*jumper);
        QCOMPARE(image.pixel(0, 18), kBlack);
        QCOMPARE(image.pixel(1, 18), kBlack);
        QCOMPARE(image.pixel(2, 18), kMaroon);
        QCOMPARE(image.pixel(66, 35), kBlack);
    }

    // Scaled once from the photograph's own pixels to 800 by 800, not enlarged from 400 by 400.
    void photographIsScaledToDevicePixels()
    {
        Board board(StripedPicture(600, 650));
        QImage expected = board.image->Picture().Graphic().scaled(800, 800, Qt::IgnoreAspectRatio,
                                                                  Qt::SmoothTransformation);
        expected.setDevicePixelRatio(2);
        QCOMPARE(DevicePixels(*board.image), expected);
    }

    // The looks are blended over the device pixels under the highlight: over flat grey they
    // are the ring of a 66 by 66 highlight, each on screen pixel for pixel.
    void ringIsBlendedOnTheDeviceGrid()
    {
        Board board(FlatPicture(600, 650, QColor(128, 128, 128)));
        auto* highlight = board.Add(QRect(10, 20, 33, 33), "A");
        board.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board.window));
        QTRY_VERIFY(highlight->Prepared());
        const QImage grey = Grey(66, 66);
        QCOMPARE(board.image->PaintedUnder(highlight), grey);

        QImage idle = grey;
        BlendHighlight(idle, 65, 65, 0.5f, clYellow, false);
        QCOMPARE(highlight->Look(), idle);
        QCOMPARE(idle.pixel(33, 33), qRgb(138, 138, 118));
        QCOMPARE(idle.pixel(0, 33), kGray);
        QCOMPARE(DevicePixels(board.window).copy(20, 40, 66, 66), idle);

        highlight->SetPopupActive(true);
        highlight->CMMouseEnter(0);
        QImage bright = grey;
        BlendHighlight(bright, 65, 65, 1.0f, clYellow, true);
        QCOMPARE(highlight->Look(), bright);
        QCOMPARE(bright.pixel(33, 33), qRgb(169, 169, 87));
    }
};

QX_TEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
