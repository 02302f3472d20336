#include "platform/ControlParent.h"
#include "platform/JpegDecoder.h"
#include "platform/TForm.h"
#include "setupctrls/BlendHighlight.h"
#include "setupctrls/SetupCtrls.h"
#include "tests/PictureFixture.h"
#include "tests/StretchedBoard.h"
#include "tests/TestMain.h"

#include <QTemporaryDir>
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

QImage ReadJpeg(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? DecodeJpeg(file.readAll()) : QImage();
}

// What the stretched board shows when it draws from source: 800 by 800 device pixels.
QImage DrawnFrom(const QImage& source)
{
    QImage drawn = source.scaled(800, 800, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    drawn.setDevicePixelRatio(2);
    return drawn;
}

void WriteFile(const QString& fileName, const QByteArray& data)
{
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), data.size());
}

// Fine detail that a picture of half the size cannot hold: one-pixel stripes.
QImage FineStripes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, x % 2 ? qRgb(250, 240, 30) : qRgb(20, 30, 160));
    return image;
}

enum class DoubleSizeFile { None, TwiceTheSize, OtherSize, NotJpeg };

} // namespace

Q_DECLARE_METATYPE(DoubleSizeFile)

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

    // The card's photograph is drawn from its double-size drawing: the board shows that
    // drawing scaled to 800 by 800, which the 600 by 650 photograph enlarged cannot give,
    // while the picture the description defines is the 600 by 650 one.
    void photographIsDrawnFromItsDoubleSize()
    {
        Board board{TPicture()};
        board.image->SetPictureFile(":/qx7700/board.jpg");
        const QImage doubleSize = ReadJpeg(":/qx7700/board@2x.jpg");
        QCOMPARE(doubleSize.size(), QSize(1200, 1300));
        const QImage drawn = DevicePixels(*board.image);
        QCOMPARE(drawn, DrawnFrom(doubleSize));
        QVERIFY(drawn != DrawnFrom(board.image->Picture().Graphic()));
        QCOMPARE(board.image->Picture().Graphic().size(), QSize(600, 650));
        QCOMPARE(board.image->Picture().Graphic(), ReadJpeg(":/qx7700/board.jpg"));
        QCOMPARE(board.image->PictureFile(), QString(":/qx7700/board.jpg"));
    }

    // Let go once drawn from, the double-size drawing is read again when asked for.
    void doubleSizeBitmapIsReadAgainAfterRelease()
    {
        TPicture picture;
        picture.LoadFromFile(":/qx7700/board.jpg");
        DoubleSizePicture doubleSize;
        doubleSize.Follow(":/qx7700/board.jpg", picture);
        const QImage first = doubleSize.Of(picture);
        QCOMPARE(first.size(), QSize(1200, 1300));
        doubleSize.ReleaseBitmap();
        QVERIFY(first.isDetached());
        QCOMPARE(doubleSize.Of(picture), first);
    }

    // The double-size drawing is the file beside the picture's, read when first drawn, and
    // used only while it is exactly twice the picture's size and the picture is the one read.
    void doubleSizeSource_data()
    {
        QTest::addColumn<DoubleSizeFile>("doubleSizeFile");
        QTest::addColumn<bool>("writtenAfterReading");
        QTest::addColumn<bool>("pictureReplaced");
        QTest::addColumn<bool>("drawnFromDoubleSize");
        QTest::newRow("twice the size") << DoubleSizeFile::TwiceTheSize << false << false << true;
        QTest::newRow("written after the picture was read") << DoubleSizeFile::TwiceTheSize << true << false << true;
        QTest::newRow("picture replaced after reading") << DoubleSizeFile::TwiceTheSize << false << true << false;
        QTest::newRow("none") << DoubleSizeFile::None << false << false << false;
        QTest::newRow("other size") << DoubleSizeFile::OtherSize << false << false << false;
        QTest::newRow("not a JPEG") << DoubleSizeFile::NotJpeg << false << false << false;
    }

    void doubleSizeSource()
    {
        QFETCH(DoubleSizeFile, doubleSizeFile);
        QFETCH(bool, writtenAfterReading);
        QFETCH(bool, pictureReplaced);
        QFETCH(bool, drawnFromDoubleSize);
        QTemporaryDir folder;
        const QString pictureFile = folder.filePath("card.jpg");
        const QString doubleSizePath = folder.filePath("card@2x.jpg");
        WriteFile(pictureFile, EncodeJpeg(FineStripes(150, 160), Encoding::Baseline));
        const auto writeDoubleSize = [&] {
            if (doubleSizeFile == DoubleSizeFile::TwiceTheSize)
                WriteFile(doubleSizePath, EncodeJpeg(FineStripes(300, 320), Encoding::Baseline));
            else if (doubleSizeFile == DoubleSizeFile::OtherSize)
                WriteFile(doubleSizePath, EncodeJpeg(FineStripes(300, 321), Encoding::Baseline));
            else if (doubleSizeFile == DoubleSizeFile::NotJpeg)
                WriteFile(doubleSizePath, "not a picture");
        };
        if (!writtenAfterReading)
            writeDoubleSize();

        Board board{TPicture()};
        board.image->SetPictureFile(pictureFile);
        if (writtenAfterReading)
            writeDoubleSize();
        if (pictureReplaced)
            board.image->SetPicture(BlockPicture(150, 160));

        const QImage picture = board.image->Picture().Graphic();
        const QImage doubleSize = ReadJpeg(doubleSizePath);
        const QImage drawn = DevicePixels(*board.image);
        QCOMPARE(drawn, DrawnFrom(drawnFromDoubleSize ? doubleSize : picture));
        // The other source, where there is one, would have shown something else.
        const QImage other = drawnFromDoubleSize ? picture : doubleSize;
        if (!other.isNull())
            QVERIFY(drawn != DrawnFrom(other));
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
