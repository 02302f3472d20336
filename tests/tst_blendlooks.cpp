/*
 * Checks that the functions which blend a highlight's looks together give, pixel for pixel, what
 * blending each look by itself gives. A patterned image is blended both ways for a range of sizes
 * and the three kinds, and the results are compared without tolerance.
 */
#include "BlendHighlight.h"

#include <QtTest>

namespace {

// Every channel value occurs, so each way a blended channel can round is met somewhere.
QImage Busy(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 37 + y * 11) & 255, (x * y + 7 * y) & 255, (x * 5 ^ y * 13) & 255));
    return image;
}

// Takes the image by value, so the caller's background stays unblended for the next look.
// BlendHighlight gets the last column and row, not the width and height.
QImage OneLook(QImage image, float opacity, TColor color, bool bright)
{
    BlendHighlight(image, image.width() - 1, image.height() - 1, opacity, color, bright);
    return image;
}

} // namespace

class TestBlendLooks : public QObject {
    Q_OBJECT

private slots:
    void looksBlendedTogetherEqualSingleLooks_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("type");
        // The sizes include single pixels, lines, and odd and even sides.
        for (const QSize size : {QSize(1, 1), QSize(2, 2), QSize(1, 9), QSize(9, 1), QSize(3, 7), QSize(64, 33),
                                 QSize(65, 65), QSize(266, 55), QSize(36, 87), QSize(170, 25),
                                 QSize(184, 52), QSize(72, 174), QSize(532, 110)})
            for (const THighlightType type : {htOptions, htSettings, htCalibration})
                QTest::addRow("%dx%d, kind %d", size.width(), size.height(), int(type)) << size << int(type);
    }

    void looksBlendedTogetherEqualSingleLooks()
    {
        QFETCH(QSize, size);
        QFETCH(int, type);
        const THighlightStyle& style = kHighlightStyles[type];
        const QImage under = Busy(size);
        // Passed in empty; the blend functions give them their size and format.
        QImage idle, lit, bright;
        BlendIdleLook(under, style, idle);
        BlendActiveLooks(under, style, lit, bright);
        QCOMPARE(idle, OneLook(under, style.idleOpacity, style.ringColor, false));
        QCOMPARE(lit, OneLook(under, style.litOpacity, style.ringColor, false));
        QCOMPARE(bright, OneLook(under, style.brightOpacity, style.ringColor, true));
        QCOMPARE(idle.format(), QImage::Format_RGB32);
    }
};

QTEST_GUILESS_MAIN(TestBlendLooks)
#include "tst_blendlooks.moc"
