// Draws the photograph of the card that the settings program shows and writes it as a
// progressive JPEG; given a second file, it also draws the photograph at twice the size there,
// for screens of twice the pixel density. The output is the same byte for byte on every run.
// The build makes the tool for each card with its layout (NAME_boardphoto); to regenerate a
// card's two, here the QX-7700's:
//   cmake --build BUILD --target qx7700_boardphoto &&
//   BUILD/cards/qx7700/qx7700_boardphoto cards/qx7700/board.jpg cards/qx7700/board@2x.jpg
// With --without-caps it draws, at twice the size, the board with no cap on any jumper, and
// writes where each cap lies when fitted: what a settings sheet draws its answer from. The
// build runs it so (cards/CardFolder.cmake).
#include "tools/boardphoto/Photo.h"
#include "tools/jpegwriter/JpegWriter.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

bool WriteFile(const QString& fileName, const QByteArray& bytes)
{
    QFile out(fileName);
    if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.flush())
        return true;
    std::fprintf(stderr, "boardphoto: cannot write %s: %s\n", qPrintable(fileName), qPrintable(out.errorString()));
    return false;
}

bool WritePhoto(const QString& fileName, int scale, Caps caps)
{
    JpegSettings settings;
    settings.quality = 85;
    settings.progressive = true;
    settings.dotsPerInch = 72;
    return WriteFile(fileName, EncodeJpeg(RenderBoardPhoto(scale, caps), settings));
}

QJsonArray Numbers(const QRectF& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// {"size": [600, 650], "caps": [{"jumper": "A3", "body": [x, y, w, h], "window": [...]}, ...]},
// in the pixels of the photograph at scale 1.
QByteArray CapTable()
{
    QJsonArray caps;
    for (const card::CapPlace& place : card::CapPlaces()) {
        caps.append(QJsonObject{{QStringLiteral("jumper"), place.jumper},
                                {QStringLiteral("body"), Numbers(place.cap.body)},
                                {QStringLiteral("window"), Numbers(place.cap.window)}});
    }
    const QJsonObject table{{QStringLiteral("size"), QJsonArray{kPhotoSize.width(), kPhotoSize.height()}},
                            {QStringLiteral("caps"), caps}};
    return QJsonDocument(table).toJson(QJsonDocument::Compact);
}

} // namespace

int main(int argc, char** argv)
{
    // Painting into an image needs no screen; this way the tool runs where there is none.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == u"--without-caps")
        return WritePhoto(args[2], 2, Caps::None) && WriteFile(args[3], CapTable()) ? 0 : 1;
    if (args.size() != 2 && args.size() != 3) {
        std::fprintf(stderr, "usage: boardphoto OUTPUT.jpg [OUTPUT@2x.jpg]\n"
                             "       boardphoto --without-caps OUTPUT@2x.jpg CAPS.json\n");
        return 2;
    }
    if (!WritePhoto(args[1], 1, Caps::AsDelivered))
        return 1;
    if (args.size() == 3 && !WritePhoto(args[2], 2, Caps::AsDelivered))
        return 1;
    return 0;
}
