#include "platform/TCanvas.h"
#include "tests/TestMain.h"

#include <functional>

namespace {

// A canvas of w by h logical pixels over an image of ratio device pixels to each.
QImage Canvas(int w, int h, const std::function<void(TCanvas&)>& draw, int ratio = 1)
{
    QImage image(w * ratio, h * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        TCanvas canvas(&image);
        draw(canvas);
    }
    return image;
}

QRect BoxOf(const QImage& image, QRgb color)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == color)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

// The canvas figures, pixel by pixel.
class TestCanvas : public QObject {
    Q_OBJECT

private slots:
    // Figures cover their box (X1, Y1, X2, Y2) as the pixels X1..X2-1 and Y1..Y2-1.
    void figuresCoverTheirBox_data()
    {
        QTest::addColumn<int>("figure");
        QTest::addColumn<bool>("outlined");
        QTest::addColumn<int>("ratio");
        for (const int ratio : {1, 2}) {
            QTest::addRow("rectangle, ratio %d", ratio) << 0 << true << ratio;
            QTest::addRow("rectangle without pen, ratio %d", ratio) << 0 << false << ratio;
            QTest::addRow("round rectangle, ratio %d", ratio) << 1 << true << ratio;
            QTest::addRow("ellipse, ratio %d", ratio) << 2 << true << ratio;
            QTest::addRow("ellipse without pen, ratio %d", ratio) << 2 << false << ratio;
        }
    }

    void figuresCoverTheirBox()
    {
        QFETCH(int, figure);
        QFETCH(bool, outlined);
        QFETCH(int, ratio);
        const QImage image = Canvas(20, 20, [&](TCanvas& canvas) {
            canvas.Pen = {clBlack, outlined ? psSolid : psClear};
            canvas.Brush = {clRed, bsSolid};
            if (figure == 0)
                canvas.Rectangle(3, 4, 13, 10);
            else if (figure == 1)
                canvas.RoundRect(3, 4, 13, 10, 4, 4);
            else
                canvas.Ellipse(3, 4, 13, 10);
        }, ratio);
        // On a finer grid the box, and the pen's width, cover as many more device pixels.
        const auto onDevice = [ratio](QRect box) { return QRect(box.topLeft() * ratio, box.size() * ratio); };
        const QRgb outer = outlined ? qRgb(0, 0, 0) : qRgb(255, 0, 0);
        QCOMPARE(BoxOf(image, outer), onDevice(QRect(QPoint(3, 4), QPoint(12, 9))));
        if (outlined)
            QCOMPARE(BoxOf(image, qRgb(255, 0, 0)), onDevice(QRect(QPoint(4, 5), QPoint(11, 8))));
    }

    // On a grid twice as fine a figure is rasterised there, not enlarged: the top line of
    // Ellipse(3, 4, 13, 10), six pixels long at ratio 1, is eight device pixels, not twelve.
    void figuresAreRasterisedOnTheDeviceGrid()
    {
        const QImage image = Canvas(20, 20, [](TCanvas& canvas) {
            canvas.Pen.Style = psClear;
            canvas.Brush = {clRed, bsSolid};
            canvas.Ellipse(3, 4, 13, 10);
        }, 2);
        QCOMPARE(BoxOf(image.copy(0, 8, 40, 1), qRgb(255, 0, 0)), QRect(12, 0, 8, 1));
    }

    void clearBrushLeavesTheInside()
    {
        const QImage image = Canvas(10, 10, [](TCanvas& canvas) {
            canvas.Brush.Style = bsClear;
            canvas.Rectangle(1, 1, 9, 9);
        });
        QCOMPARE(image.pixel(1, 1), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(8, 8), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(4, 4), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(9, 9), qRgb(255, 255, 255));
    }
};

QX_TEST_MAIN(TestCanvas)
#include "tst_canvas.moc"
