// Draws the photograph of the QX-7700 that the settings program shows and writes it as a
// progressive JPEG. The output is the same byte for byte on every run. To regenerate it:
//   cmake --build BUILD --target boardphoto && BUILD/tools/boardphoto app/resources/board.jpg
#include "JpegWriter.h"
#include "Photo.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // Painting into an image needs no screen; this way the tool runs where there is none.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: boardphoto OUTPUT.jpg\n");
        return 2;
    }
    const QByteArray jpeg = EncodeJpeg(RenderBoardPhoto(), {.quality = 85, .progressive = true, .dotsPerInch = 72});
    QFile out(args[1]);
    if (!out.open(QIODevice::WriteOnly) || out.write(jpeg) != jpeg.size() || !out.flush()) {
        std::fprintf(stderr, "boardphoto: cannot write %s: %s\n", qPrintable(args[1]), qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
