#include "platform/TPicture.h"
#include "tests/JpegEncoder.h"

#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <vector>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QRgb kRed = qRgb(220, 30, 30);
const QRgb kGreen = qRgb(30, 200, 60);
const QRgb kBlue = qRgb(40, 50, 210);
const QRgb kWhite = qRgb(250, 250, 250);

// Four flat quadrants, so that the centre of each survives JPEG's blurring of colour edges.
QImage Quadrants(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    const int half = side / 2;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, y < half ? (x < half ? kRed : kGreen) : (x < half ? kBlue : kWhite));
    return image;
}

// Busy enough that most of the file is scan data, where truncation only draws a warning.
QImage Texture(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, qRgb((x * 37 ^ y * 91) & 255, (x * y) & 255, (x + 3 * y) & 255));
    return image;
}

// Rewrites the size declared in the frame header, leaving the scan data as it was.
QByteArray WithDeclaredSize(QByteArray jpeg, int width, int height)
{
    qsizetype at = 2;
    while (at + 9 <= jpeg.size()) {
        const auto marker = static_cast<uchar>(jpeg[at + 1]);
        const int length = static_cast<uchar>(jpeg[at + 2]) << 8 | static_cast<uchar>(jpeg[at + 3]);
        if (marker == 0xC0 || marker == 0xC2) {
            jpeg[at + 5] = static_cast<char>(height >> 8);
            jpeg[at + 6] = static_cast<char>(height);
            jpeg[at + 7] = static_cast<char>(width >> 8);
            jpeg[at + 8] = static_cast<char>(width);
            return jpeg;
        }
        at += 2 + length;
    }
    qFatal("no frame header in the fixture");
}

bool Near(QRgb actual, QRgb expected)
{
    constexpr int kTolerance = 12;
    return qAbs(qRed(actual) - qRed(expected)) <= kTolerance
        && qAbs(qGreen(actual) - qGreen(expected)) <= kTolerance
        && qAbs(qBlue(actual) - qBlue(expected)) <= kTolerance;
}

enum class Operation { Load, FailedLoad, Clear, AssignLoaded, AssignEmpty, AssignSelf, SetTransparent, KeepTransparent };

} // namespace

class TestPicture : public QObject
{
    Q_OBJECT

private slots:
    void decodes_data();
    void decodes();
    void rejects_data();
    void rejects();
    void largestAllowedPictureDecodes();
    void hostileHeaderReservesNothing();
    void assignCopiesGraphicAndTransparent();
    void releasedBitmapIsDecodedAgain_data();
    void releasedBitmapIsDecodedAgain();
    void onChangeFiresOncePerChange_data();
    void onChangeFiresOncePerChange();
};

void TestPicture::decodes_data()
{
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<bool>("gray");

    QTest::newRow("baseline") << Encoding::Baseline << false;
    QTest::newRow("progressive") << Encoding::Progressive << false;
    QTest::newRow("grayscale") << Encoding::Grayscale << true;
}

void TestPicture::decodes()
{
    QFETCH(Encoding, encoding);
    QFETCH(bool, gray);

    const QImage source = Quadrants(32);
    // The encoder sees what this conversion gives, so the decoded pixels should match it.
    const QImage reference = source.convertToFormat(gray ? QImage::Format_Grayscale8 : QImage::Format_RGB32);

    TPicture picture;
    QString error = QStringLiteral("stale");
    QVERIFY(picture.LoadFromJpegData(EncodeJpeg(source, encoding), &error));

    QVERIFY(error.isEmpty());
    QVERIFY(picture.HasGraphic());
    QCOMPARE(picture.Width(), 32);
    QCOMPARE(picture.Height(), 32);
    const QImage& image = picture.Graphic();
    QCOMPARE(image.format(), QImage::Format_RGB32);
    for (const QPoint at : {QPoint(8, 8), QPoint(24, 8), QPoint(8, 24), QPoint(24, 24)}) {
        const QRgb expected = reference.pixel(at);
        const QRgb actual = image.pixel(at);
        QVERIFY2(Near(actual, expected), qPrintable(QStringLiteral("at (%1, %2): %3, expected %4")
                                                        .arg(at.x()).arg(at.y())
                                                        .arg(actual, 8, 16).arg(expected, 8, 16)));
        // Format_RGB32 promises an opaque 0xff in the unused byte; pixel() would hide a wrong one.
        const QRgb stored = reinterpret_cast<const QRgb*>(image.constScanLine(at.y()))[at.x()];
        QCOMPARE(qAlpha(stored), 255);
    }
}

void TestPicture::rejects_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("reason");

    const QByteArray small = EncodeJpeg(Quadrants(8), Encoding::Baseline);
    const QByteArray busy = EncodeJpeg(Texture(64), Encoding::Baseline);

    QTest::newRow("empty") << QByteArray() << "Empty input file";
    QTest::newRow("garbage") << QByteArray("this is no photograph, just some text") << "Not a JPEG file";
    QTest::newRow("cut in the header") << busy.left(30) << "Premature end of JPEG file";
    QTest::newRow("cut in the scan data") << busy.left(busy.size() * 2 / 3) << "Premature end of JPEG file";
    QTest::newRow("zero height") << WithDeclaredSize(small, 8, 0) << "Empty JPEG image";
    QTest::newRow("a gigapixel") << WithDeclaredSize(small, 16384, 16384) << "16384 x 16384 is outside 1..4194304 pixels";
    QTest::newRow("one pixel too many") << WithDeclaredSize(small, 2049, 2048) << "2049 x 2048 is outside";
    // Allowed through the size check, then caught as data too short for what it declares.
    QTest::newRow("widest libjpeg takes") << WithDeclaredSize(small, 65500, 8) << "Corrupt JPEG data";
    QTest::newRow("too many scans") << EncodeJpeg(Quadrants(8), Encoding::ManyScans) << "More than 500 progressive scans";
}

void TestPicture::rejects()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, reason);

    TPicture picture;
    QVERIFY(picture.LoadFromJpegData(EncodeJpeg(Quadrants(8), Encoding::Baseline)));
    int changes = 0;
    picture.OnChange = [&] { ++changes; };

    QString error;
    QVERIFY(!picture.LoadFromJpegData(data, &error));

    QVERIFY2(error.contains(reason), qPrintable(error));
    QVERIFY(!error.contains(u'\n'));
    QVERIFY(!picture.HasGraphic());
    QVERIFY(picture.Graphic().isNull());
    QCOMPARE(picture.Width(), 0);
    QCOMPARE(picture.Height(), 0);
    QCOMPARE(changes, 1);
}

// At the pixel limit, progressive and with full-resolution colour: what libjpeg keeps is
// the most a picture may make it keep, and it must still fit the working-memory limit.
void TestPicture::largestAllowedPictureDecodes()
{
    QImage image(2048, 2048, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb(x / 8, y / 8, (x + y) / 16);
    }
    TPicture picture;
    QString error;
    QVERIFY2(picture.LoadFromJpegData(EncodeJpeg(image, Encoding::FullColour), &error), qPrintable(error));
    QCOMPARE(picture.Width(), 2048);
    QVERIFY(Near(picture.Graphic().pixel(1000, 600), image.pixel(1000, 600)));
}

// A few hundred bytes declaring 16384 by 16384 progressive pixels would have had a gigabyte
// of bitmap and more of coefficients reserved. A child process that cannot map 256 MiB
// more than it has must still get the refusal for the size, not one for lack of memory.
void TestPicture::hostileHeaderReservesNothing()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer maps terabytes of shadow memory, so an address-space limit cannot be set");
#else
    const QByteArray hostile = WithDeclaredSize(EncodeJpeg(Quadrants(8), Encoding::Progressive), 16384, 16384);
    QVERIFY(hostile.size() < 1024);
    long pages = 0;
    QFile statm(QStringLiteral("/proc/self/statm"));
    QVERIFY(statm.open(QIODevice::ReadOnly));
    QVERIFY(std::sscanf(statm.readAll().constData(), "%ld", &pages) == 1);
    const rlim_t limit = rlim_t(pages) * sysconf(_SC_PAGESIZE) + (256u << 20);

    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        const rlimit lowered{limit, limit};
        if (setrlimit(RLIMIT_AS, &lowered) != 0)
            _exit(2);
        void* gigabyte = std::malloc(std::size_t(1) << 30);
        if (gigabyte)
            _exit(3); // the limit is not in force, so the test would prove nothing
        TPicture picture;
        QString error;
        const bool refusedForItsSize = !picture.LoadFromJpegData(hostile, &error) && error.contains(u"16384 x 16384 is outside");
        _exit(refusedForItsSize ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
#endif
}

void TestPicture::assignCopiesGraphicAndTransparent()
{
    TPicture source;
    QVERIFY(source.LoadFromJpegData(EncodeJpeg(Quadrants(32), Encoding::Baseline)));
    source.SetTransparent(true);

    TPicture copy;
    copy.Assign(source);
    source.Clear();

    QVERIFY(copy.HasGraphic());
    QCOMPARE(copy.Width(), 32);
    QCOMPARE(copy.Height(), 32);
    QVERIFY(Near(copy.Graphic().pixel(8, 8), kRed));
    QVERIFY(copy.Transparent());

    TPicture empty;
    copy.Assign(empty);
    QVERIFY(!copy.HasGraphic());
    QVERIFY(!copy.Transparent());
}

void TestPicture::releasedBitmapIsDecodedAgain_data()
{
    QTest::addColumn<Encoding>("encoding");
    QTest::newRow("baseline") << Encoding::Baseline;
    QTest::newRow("progressive") << Encoding::Progressive;
}

// Letting the bitmap go changes nothing anybody can see but the memory held: the same size,
// key and pixels, no change notice, and a copy made before shares the released bitmap and
// the key, not the release. The JPEG data it decodes again from is its own.
void TestPicture::releasedBitmapIsDecodedAgain()
{
    QFETCH(Encoding, encoding);
    const QByteArray encoded = EncodeJpeg(Texture(48), encoding);
    std::vector<char> callersBytes(encoded.begin(), encoded.end());
    TPicture picture;
    QVERIFY(picture.LoadFromJpegData(QByteArray::fromRawData(callersBytes.data(), qsizetype(callersBytes.size()))));
    // The bytes were the caller's: the picture decodes again from its own.
    std::fill(callersBytes.begin(), callersBytes.end(), '\0');
    int changes = 0;
    picture.OnChange = [&changes] { ++changes; };
    const QImage before = picture.Graphic();
    const quint64 key = picture.GraphicKey();
    const TPicture copy(picture);

    picture.ReleaseBitmap();

    QVERIFY(picture.HasGraphic());
    QCOMPARE(picture.Width(), 48);
    QCOMPARE(picture.Height(), 48);
    QCOMPARE(picture.GraphicKey(), key);
    QCOMPARE(changes, 0);
    QVERIFY(before.constBits() == copy.Graphic().constBits());
    QCOMPARE(picture.Graphic(), before);
    QVERIFY(picture.Graphic().constBits() != before.constBits());
    QCOMPARE(picture.GraphicKey(), key);

    TPicture assigned;
    assigned.Assign(picture);
    QCOMPARE(assigned.GraphicKey(), key);
    picture.Clear();
    QCOMPARE(picture.GraphicKey(), quint64(0));
    QCOMPARE(assigned.Graphic(), before);
}

void TestPicture::onChangeFiresOncePerChange_data()
{
    QTest::addColumn<bool>("startLoaded");
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<int>("changes");

    QTest::newRow("load into empty") << false << Operation::Load << 1;
    QTest::newRow("load over a graphic") << true << Operation::Load << 1;
    QTest::newRow("failed load over a graphic") << true << Operation::FailedLoad << 1;
    QTest::newRow("failed load into empty") << false << Operation::FailedLoad << 0;
    QTest::newRow("clear a graphic") << true << Operation::Clear << 1;
    QTest::newRow("clear empty") << false << Operation::Clear << 0;
    QTest::newRow("assign a graphic") << false << Operation::AssignLoaded << 1;
    QTest::newRow("assign empty over a graphic") << true << Operation::AssignEmpty << 1;
    QTest::newRow("assign empty to empty") << false << Operation::AssignEmpty << 0;
    QTest::newRow("assign itself") << true << Operation::AssignSelf << 0;
    QTest::newRow("set transparent") << false << Operation::SetTransparent << 1;
    QTest::newRow("transparent unchanged") << true << Operation::KeepTransparent << 0;
}

void TestPicture::onChangeFiresOncePerChange()
{
    QFETCH(bool, startLoaded);
    QFETCH(Operation, operation);
    QFETCH(int, changes);

    const QByteArray jpeg = EncodeJpeg(Quadrants(16), Encoding::Baseline);
    TPicture picture;
    if (startLoaded)
        QVERIFY(picture.LoadFromJpegData(jpeg));
    TPicture loaded;
    QVERIFY(loaded.LoadFromJpegData(jpeg));

    int fired = 0;
    bool graphicWhenFired = false;
    bool transparentWhenFired = false;
    picture.OnChange = [&] {
        ++fired;
        graphicWhenFired = picture.HasGraphic();
        transparentWhenFired = picture.Transparent();
    };

    switch (operation) {
    case Operation::Load: picture.LoadFromJpegData(jpeg); break;
    case Operation::FailedLoad: picture.LoadFromJpegData(jpeg.left(jpeg.size() / 2)); break;
    case Operation::Clear: picture.Clear(); break;
    case Operation::AssignLoaded: picture.Assign(loaded); break;
    case Operation::AssignEmpty: picture.Assign(TPicture()); break;
    case Operation::AssignSelf: picture.Assign(picture); break;
    case Operation::SetTransparent: picture.SetTransparent(true); break;
    case Operation::KeepTransparent: picture.SetTransparent(false); break;
    }

    QCOMPARE(fired, changes);
    if (fired) {
        // Raised after the change, so a handler sees the new state.
        QCOMPARE(graphicWhenFired, picture.HasGraphic());
        QCOMPARE(transparentWhenFired, picture.Transparent());
    }
}

QTEST_GUILESS_MAIN(TestPicture)
#include "tst_picture.moc"
