#include "setupctrls/BlendHighlight.h"

#include <QtTest>

#include <cmath>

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

QImage OneLook(QImage image, float opacity, TColor color, bool bright)
{
    BlendHighlight(image, image.width() - 1, image.height() - 1, opacity, color, bright);
    return image;
}

// One pixel of a look as the ring's definition gives it, step by step in its own arithmetic:
// every intermediate value a single-precision float, each channel's sum in double precision
// rounded to the nearest integer, halves to even. Written apart from the blend's own code.
struct DefinedRing {
    int maxX;
    int maxY;
    float opacity;
    QRgb ring;
    bool bright;

    float D(int x, int y) const
    {
        const float sx = 2.0f / float(maxX);
        const float sy = 2.0f / float(maxY);
        const float u = float(x) * sx - 1.0f;
        const float v = float(y) * sy - 1.0f;
        return u * u + v * v;
    }

    QRgb Pixel(int x, int y, QRgb under) const
    {
        const float d = D(x, y);
        if (d >= 1.0f)
            return under;
        float w = 0.16f;
        if (d >= 0.5929f) { // the ring's inner edge, radius 0.77, squared
            const float r = std::sqrt(d);
            w = 1.0f - std::fabs(r - 0.875f) * 8.0f;
        }
        QRgb base = under;
        if (bright) {
            w = w * 2.0f;
            if (w > 1.0f) {
                base = qRgb(255, 255, 255);
                w = 2.0f - w;
            }
        }
        const float a = w * opacity;
        const float b = 1.0f - a;
        const auto channel = [&](int from, int of) {
            return int(std::nearbyint(double(from) * double(b) + double(of) * double(a)));
        };
        return qRgb(channel(qRed(base), qRed(ring)), channel(qGreen(base), qGreen(ring)), channel(qBlue(base), qBlue(ring)));
    }
};

} // namespace

class TestBlendLooks : public QObject {
    Q_OBJECT

private slots:
    void looksBlendedTogetherEqualSingleLooks_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("type");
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
        QImage idle, lit, bright;
        BlendIdleLook(under, style, idle);
        BlendActiveLooks(under, style, lit, bright);
        QCOMPARE(idle, OneLook(under, style.idleOpacity, style.ringColor, false));
        QCOMPARE(lit, OneLook(under, style.litOpacity, style.ringColor, false));
        QCOMPARE(bright, OneLook(under, style.brightOpacity, style.ringColor, true));
        QCOMPARE(idle.format(), QImage::Format_RGB32);
    }

    // Across the ring's inner edge, radius 0.77, where the faint tint inside meets the ring's
    // rise: every pixel from radius 0.70 to 0.85 of a 65 by 65 jumper-setup highlight (yellow;
    // idle 0.5, lit 0.75, bright 1.0) over grey 128, in each look, as defined, by the pixel
    // blend and by the looks' four-pixel one.
    void ringsInnerEdgeAsDefined_data()
    {
        QTest::addColumn<QString>("look");
        QTest::addColumn<float>("opacity");
        QTest::addColumn<bool>("bright");
        QTest::newRow("idle") << "idle" << 0.5f << false;
        QTest::newRow("lit") << "lit" << 0.75f << false;
        QTest::newRow("bright") << "bright" << 1.0f << true;
    }

    void ringsInnerEdgeAsDefined()
    {
        QFETCH(QString, look);
        QFETCH(float, opacity);
        QFETCH(bool, bright);
        const QRgb grey = qRgb(128, 128, 128);
        QImage under(65, 65, QImage::Format_RGB32);
        under.fill(grey);
        const THighlightStyle& style = kHighlightStyles[htSettings];
        QImage pixelBlend = under;
        BlendHighlight(pixelBlend, 64, 64, opacity, style.ringColor, bright);
        QImage idle, lit, brightLook;
        BlendIdleLook(under, style, idle);
        BlendActiveLooks(under, style, lit, brightLook);
        const QImage& looks = look == "idle" ? idle : look == "lit" ? lit : brightLook;

        const DefinedRing defined{64, 64, opacity, qRgb(255, 255, 0), bright};
        int tinted = 0;
        int ringed = 0;
        for (int y = 0; y < 65; ++y) {
            for (int x = 0; x < 65; ++x) {
                const float d = defined.D(x, y);
                if (d < 0.70f * 0.70f || d > 0.85f * 0.85f)
                    continue;
                ++(d < 0.5929f ? tinted : ringed);
                const QRgb expected = defined.Pixel(x, y, grey);
                if (pixelBlend.pixel(x, y) != expected || looks.pixel(x, y) != expected)
                    QFAIL(qPrintable(QString("(%1, %2): %3 by the pixel blend, %4 by the looks, %5 as defined")
                                         .arg(x).arg(y)
                                         .arg(pixelBlend.pixel(x, y) & 0xffffff, 6, 16, QChar('0'))
                                         .arg(looks.pixel(x, y) & 0xffffff, 6, 16, QChar('0'))
                                         .arg(expected & 0xffffff, 6, 16, QChar('0'))));
            }
        }
        QVERIFY(tinted > 100 && ringed > 100);
    }
};

QTEST_GUILESS_MAIN(TestBlendLooks)
#include "tst_blendlooks.moc"
