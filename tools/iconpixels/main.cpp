// Writes the window icon's PNG drawings as a C++ source of premultiplied ARGB pixels, the form
// QImage holds them in, so that the program makes its window icon at start without reading or
// decoding an image file. Run by the build:
//     iconpixels OUTPUT.cpp ICON.png...
// Each PNG must be square; the pixels are written in the order the files are given.
#include <QFile>
#include <QImage>
#include <QTextStream>

#include <cstdio>

namespace {

void WritePixels(QTextStream& out, const QImage& image, int index)
{
    out << "const quint32 kSize" << index << "[] = {";
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
        out << "\n   ";
        for (int x = 0; x < image.width(); ++x)
            out << " 0x" << QString::number(row[x], 16).rightJustified(8, u'0') << ',';
    }
    out << "\n};\n\n";
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: iconpixels OUTPUT.cpp ICON.png...\n");
        return 2;
    }
    QList<QImage> images;
    for (int i = 2; i < argc; ++i) {
        QImage image(QString::fromLocal8Bit(argv[i]));
        if (image.isNull() || image.width() != image.height()) {
            std::fprintf(stderr, "iconpixels: %s is not a square image\n", argv[i]);
            return 1;
        }
        images.append(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "iconpixels: cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream out(&file);
    out << "// Made by tools/iconpixels from the icon's PNG drawings; not edited by hand.\n"
           "#include \"app/IconPixels.h\"\n\nnamespace {\n\n";
    for (int i = 0; i < images.size(); ++i)
        WritePixels(out, images[i], i);
    out << "const IconPixels kSizes[] = {\n";
    for (int i = 0; i < images.size(); ++i)
        out << "    {" << images[i].width() << ", kSize" << i << "},\n";
    out << "};\n\n} // namespace\n\n"
           "std::span<const IconPixels> ProgramIconPixels()\n{\n    return kSizes;\n}\n";
    return out.status() == QTextStream::Ok && file.flush() ? 0 : 1;
}
