#include "platform/ControlParent.h"
#include "setupctrls/SetupCtrls.h"
#include "tests/IdleLoop.h"
#include "tests/PictureFixture.h"
#include "tests/TestMain.h"

#include <functional>
#include <memory>

namespace {

// A 400 by 400 board image without auto-size, placed at a point of a parent of its own.
struct PlacedImage {
    QWidget parent;
    TBoardImage* image = new TBoardImage(nullptr);
    std::unique_ptr<TBoardImage> owned{image};

    PlacedImage(QSize parentSize, QPoint at, bool designing = false)
    {
        parent.resize(parentSize);
        image->SetDesigning(designing);
        image->SetAutoSize(false);
        image->setGeometry(QRect(at, QSize(400, 400)));
        SetParentControl(image, &parent);
    }
};

// Hands every event that reaches a widget to a function, before the widget sees it.
class EventProbe : public QObject {
public:
    EventProbe(QWidget* widget, std::function<void(QEvent*)> seen)
        : seen_(std::move(seen))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        seen_(event);
        return false;
    }

private:
    std::function<void(QEvent*)> seen_;
};

} // namespace

class TestBoardImage : public QObject {
    Q_OBJECT

private slots:
    void newImage()
    {
        TBoardImage image(nullptr);
        QCOMPARE(image.size(), QSize(105, 105));
        QVERIFY(image.AutoSize());
        QVERIFY(image.CenterOnForm());
        QVERIFY(image.Scale());
        QVERIFY(!image.Stretch());
        QVERIFY(!image.Center());
        QCOMPARE(image.AspectRatio(), 1.0);
        QVERIFY(!image.Picture().HasGraphic());
    }

    void drawRect_data()
    {
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<bool>("center");
        QTest::addColumn<QRect>("drawRect");
        QTest::newRow("stretched") << true << false << QRect(0, 0, 400, 400);
        QTest::newRow("stretch wins over centre") << true << true << QRect(0, 0, 400, 400);
        QTest::newRow("centred, cut off evenly") << false << true << QRect(-100, -125, 600, 650);
        QTest::newRow("natural size") << false << false << QRect(0, 0, 600, 650);
    }

    void drawRect()
    {
        QFETCH(bool, stretch);
        QFETCH(bool, center);
        QFETCH(QRect, drawRect);
        TBoardImage image(nullptr);
        image.SetAutoSize(false);
        image.resize(400, 400);
        image.SetPicture(FlatPicture(600, 650, Qt::gray));
        image.SetStretch(stretch);
        image.SetCenter(center);
        QCOMPARE(image.DrawRect(), drawRect);
    }

    // The photograph, 600 by 650, is stretched by different factors into the 400 by 400 image.
    // Stretched, the point (x, y) of the image shows the picture's pixel (1.5 x, 1.625 y).
    void stretchedPictureFillsTheImage()
    {
        TBoardImage image(nullptr);
        image.SetAutoSize(false);
        image.resize(400, 400);
        image.SetPicture(BlockPicture(600, 650));
        image.SetStretch(true);
        const QImage drawn = image.grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int i = 0; i < 10; ++i)
            for (int j = 0; j < 10; ++j) {
                const QPoint centre(40 * i + 20, 40 * j + 20);
                if (!Near(drawn.pixel(centre), BlockColour(i, j)))
                    QFAIL(qPrintable(QString("block %1, %2 is not at its place").arg(i).arg(j)));
            }
    }

    void anotherPictureOfTheSameSizeIsDrawn()
    {
        TBoardImage image(nullptr);
        image.SetAutoSize(false);
        image.resize(400, 400);
        image.SetStretch(true);
        image.SetPicture(FlatPicture(600, 650, Qt::gray));
        image.grab();
        const TPicture striped = StripedPicture(600, 650);
        image.SetPicture(striped);
        const QImage drawn = image.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(drawn, striped.Graphic().scaled(400, 400, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }

    // Drawn from a scaled copy, the image lets the picture's full-size bitmap go (it is
    // decoded again when asked for); drawn at the picture's own size, it draws the bitmap.
    void scaledDrawingLetsTheFullSizeBitmapGo_data()
    {
        QTest::addColumn<QSize>("drawnSize");
        QTest::addColumn<bool>("released");
        QTest::newRow("scaled to 400 by 400") << QSize(400, 400) << true;
        QTest::newRow("at its own size") << QSize(600, 650) << false;
    }

    void scaledDrawingLetsTheFullSizeBitmapGo()
    {
        QFETCH(QSize, drawnSize);
        QFETCH(bool, released);
        TBoardImage image(nullptr);
        image.SetAutoSize(false);
        image.resize(drawnSize);
        image.SetStretch(true);
        image.SetPicture(StripedPicture(600, 650));
        const QImage fullSize = image.Picture().Graphic();

        const QImage drawn = image.grab().toImage().convertToFormat(QImage::Format_RGB32);

        QCOMPARE(fullSize.isDetached(), released);
        QCOMPARE(drawn, fullSize.scaled(drawnSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        QCOMPARE(image.Picture().Graphic(), fullSize);
        QCOMPARE(image.grab().toImage().convertToFormat(QImage::Format_RGB32), drawn);
    }

    // Once its first paint has recorded where it was loaded, the image centres itself again
    // whenever its parent or the image itself is resized, the only changes that move the
    // centre, rather than at every paint.
    void centresAgainWhenItOrItsParentIsResized_data()
    {
        QTest::addColumn<QSize>("parentSize");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QPoint>("positionOnceShrunk");
        QTest::newRow("1000 by 700") << QSize(1000, 700) << QPoint(300, 150) << QPoint(350, 200);
        QTest::newRow("399 wide") << QSize(399, 400) << QPoint(0, 0) << QPoint(49, 50);
        QTest::newRow("smaller than the image") << QSize(300, 100) << QPoint(-50, -150) << QPoint(0, -100);
    }

    void centresAgainWhenItOrItsParentIsResized()
    {
        QFETCH(QSize, parentSize);
        QFETCH(QPoint, position);
        QFETCH(QPoint, positionOnceShrunk);
        PlacedImage placed(QSize(500, 500), QPoint(195, 53));
        TBoardImage* image = placed.image;
        placed.parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&placed.parent));
        QTRY_COMPARE(image->pos(), QPoint(50, 50));
        placed.parent.resize(parentSize);
        QTRY_COMPARE(image->pos(), position);
        image->resize(300, 300);
        QTRY_COMPARE(image->pos(), positionOnceShrunk);
        QCOMPARE(image->DesignLeft(), 195);
        QCOMPARE(image->DesignTop(), 53);
    }

    // Centred when its parent is resized, the image is in place at its first paint and is
    // never moved after it: a shown window is drawn once, not once off-centre and again.
    void firstPaintFindsTheImageCentred()
    {
        PlacedImage placed(QSize(1000, 700), QPoint(195, 53));
        TBoardImage* image = placed.image;
        QList<QPoint> paintedAt;
        int movesAfterPaint = 0;
        EventProbe probe(image, [&](QEvent* event) {
            if (event->type() == QEvent::Paint)
                paintedAt << image->pos();
            else if (event->type() == QEvent::Move && !paintedAt.isEmpty())
                ++movesAfterPaint;
        });
        placed.parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&placed.parent));
        QVERIFY(RunUntilIdle());
        QVERIFY(!paintedAt.isEmpty());
        QCOMPARE(paintedAt.first(), QPoint(300, 150));
        QCOMPARE(movesAfterPaint, 0);
        QCOMPARE(image->DesignLeft(), 195);
        QCOMPARE(image->DesignTop(), 53);

        placed.parent.resize(600, 500);
        QCOMPARE(image->pos(), QPoint(100, 50)); // at once, before any paint
    }

    // Once it has stood in its place, the image keeps its centre when it changes size.
    void resizedImageStaysCentred()
    {
        PlacedImage placed(QSize(1000, 700), QPoint(195, 53));
        TBoardImage* image = placed.image;
        image->grab();
        QTRY_COMPARE(image->pos(), QPoint(300, 150));
        image->resize(200, 100);
        image->grab(); // a hidden widget hears of its resize when it is next drawn
        QCOMPARE(image->pos(), QPoint(400, 300));
        QCOMPARE(image->DesignLeft(), 195);
    }

    void pictureUpdated()
    {
        TBoardImage image(nullptr);
        image.setMaximumSize(400, 400);
        image.SetPicture(FlatPicture(600, 650, Qt::gray));
        QCOMPARE(image.AspectRatio(), 650.0 / 600.0);
        QCOMPARE(image.size(), QSize(400, 400)); // auto-sized to the picture, within the constraints
        QVERIFY(image.testAttribute(Qt::WA_OpaquePaintEvent));
        image.SetTransparent(true);
        QVERIFY(image.Picture().Transparent());
        QVERIFY(!image.testAttribute(Qt::WA_OpaquePaintEvent));
        image.SetTransparent(false);
        image.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        image.SetAutoSize(false);
        image.resize(700, 700);
        image.SetCenter(true); // picture smaller than the image and not stretched: not opaque
        QVERIFY(!image.testAttribute(Qt::WA_OpaquePaintEvent));
        image.SetStretch(true);
        QVERIFY(image.testAttribute(Qt::WA_OpaquePaintEvent));
    }

    void unconstrainedAutoSizeTakesThePictureSize()
    {
        TBoardImage image(nullptr);
        image.SetPicture(FlatPicture(600, 650, Qt::gray));
        QCOMPARE(image.size(), QSize(600, 650));
    }

    void emptyPictureChangesNothing()
    {
        TBoardImage image(nullptr);
        image.SetPicture(FlatPicture(60, 30, Qt::gray));
        image.SetAutoSize(false);
        image.resize(100, 100);
        image.SetPicture(TPicture());
        QCOMPARE(image.AspectRatio(), 0.5);
        QCOMPARE(image.size(), QSize(100, 100));
        QVERIFY(!image.testAttribute(Qt::WA_OpaquePaintEvent));
    }

    // Hosted by a form designer: no centring, the height follows the picture's aspect
    // ratio within the constraints, and a dashed frame shows the bounds.
    void designMode_data()
    {
        QTest::addColumn<int>("maxHeight");
        QTest::addColumn<int>("height");
        QTest::newRow("free") << QWIDGETSIZE_MAX << 433;
        QTest::newRow("constrained") << 400 << 400;
    }

    void designMode()
    {
        QFETCH(int, maxHeight);
        QFETCH(int, height);
        PlacedImage placed(QSize(1000, 1000), QPoint(10, 20), true);
        TBoardImage* image = placed.image;
        image->setMaximumHeight(maxHeight);
        image->SetPicture(FlatPicture(600, 650, Qt::white));
        image->grab();
        QVERIFY(RunUntilIdle());
        QCOMPARE(image->pos(), QPoint(10, 20));
        QCOMPARE(image->height(), height);
        image->SetPicture(TPicture()); // the picture would cover the frame
        const QImage drawn = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QSet<QRgb> frame;
        for (int x = 0; x < 400; ++x)
            frame << drawn.pixel(x, 0);
        QVERIFY(frame.contains(qRgb(0, 0, 0)));
        QVERIFY(frame.size() > 1); // dashed, not solid
    }
};

QX_TEST_MAIN(TestBoardImage)
#include "tst_boardimage.moc"
