// Draws the photograph of the card that the settings program shows and writes it as a
// progressive JPEG; given a second file, it also draws the photograph at twice the size there,
// for screens of twice the pixel density. The output is the same byte for byte on every run.
// The card's folder builds the tool with its layout; for the QX-7700, to regenerate both:
//   cmake --build BUILD --target boardphoto &&
//   BUILD/cards/qx7700/boardphoto cards/qx7700/board.jpg cards/qx7700/board@2x.jpg
#include "JpegWriter.h"
#include "Photo.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

bool WritePhoto(const QString& fileName, int scale)
{
    JpegSettings settings;
    settings.quality = 85;
    settings.progressive = true;
    settings.dotsPerInch = 72;
    const QByteArray jpeg = EncodeJpeg(RenderBoardPhoto(scale), settings);
    QFile out(fileName);
    if (out.open(QIODevice::WriteOnly) && out.write(jpeg) == jpeg.size() && out.flush())
        return true;
    std::fprintf(stderr, "boardphoto: cannot write %s: %s\n", qPrintable(fileName), qPrintable(out.errorString()));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    // Painting into an image needs no screen; this way the tool runs where there is none.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2 && args.size() != 3) {
        std::fprintf(stderr, "usage: boardphoto OUTPUT.jpg [OUTPUT@2x.jpg]\n");
        return 2;
    }
    if (!WritePhoto(args[1], 1))
        return 1;
    if (args.size() == 3 && !WritePhoto(args[2], 2))
        return 1;
    return 0;
}
