#pragma once

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

// A PDF read back as a reader sees it, through poppler's command-line tools.
namespace PdfTools {

inline QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text lines in the order they were drawn, as searching and copying find them.
inline QStringList Lines(const QString& pdf)
{
    return Run("pdftotext", {"-raw", pdf, "-"}).split(u'\n', Qt::SkipEmptyParts);
}

inline int Pages(const QString& pdf)
{
    const QString info = Run("pdfinfo", {pdf});
    const QRegularExpressionMatch pages = QRegularExpression("^Pages:\\s+(\\d+)$", QRegularExpression::MultilineOption).match(info);
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

// The first page drawn at dotsPerInch.
inline QImage Page(const QString& pdf, int dotsPerInch)
{
    QTemporaryDir folder;
    const QString stem = folder.filePath("page");
    Run("pdftoppm", {"-png", "-singlefile", "-r", QString::number(dotsPerInch), pdf, stem});
    return QImage(stem + ".png").convertToFormat(QImage::Format_RGB32);
}

// An image as the PDF carries it, and how many of its pixels an inch of the page holds.
struct Image {
    QImage pixels;
    int xPpi = 0;
    int yPpi = 0;
};

// The image of most pixels on the first page, as pdfimages lists and extracts it.
inline Image LargestImage(const QString& pdf)
{
    QString number;
    Image largest;
    qint64 largestPixels = 0;
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    for (const QString& line : Run("pdfimages", {"-list", "-f", "1", "-l", "1", pdf}).split(u'\n').mid(2)) {
        const QStringList columns = line.simplified().split(u' ');
        if (columns.size() < 14 || columns[0] != u"1")
            continue;
        const qint64 pixels = columns[3].toLongLong() * columns[4].toLongLong();
        if (pixels > largestPixels) {
            largestPixels = pixels;
            number = columns[1];
            largest.xPpi = columns[12].toInt();
            largest.yPpi = columns[13].toInt();
        }
    }
    QTemporaryDir folder;
    const QString stem = folder.filePath("image");
    Run("pdfimages", {"-png", "-f", "1", "-l", "1", pdf, stem});
    largest.pixels = QImage(QStringLiteral("%1-%2.png").arg(stem).arg(number.toInt(), 3, 10, QChar(u'0'))).convertToFormat(QImage::Format_RGB32);
    return largest;
}

// The jumper pictures in one column of a page drawn at 144 dots per inch, top to bottom:
// C for a fitted cap (maroon), O for an open header (grey), read down the column x points
// from the page's left edge, above the photograph.
inline QString PicturedStates(const QImage& page, qreal x)
{
    const auto near = [](QRgb pixel, int red, int green, int blue) {
        return std::abs(qRed(pixel) - red) < 40 && std::abs(qGreen(pixel) - green) < 40 && std::abs(qBlue(pixel) - blue) < 40;
    };
    const auto stateAt = [&](int column, int y) {
        const QRgb pixel = page.pixel(column, y);
        return near(pixel, 128, 0, 0) ? u'C' : near(pixel, 128, 128, 128) ? u'O' : QChar();
    };
    // A run of a few pixels is a picture's body; shorter ones are the blend of its edges. A body
    // is as solid across, where the grey edge of a letter's stroke is not.
    constexpr int kBody = 4;
    QString states;
    QChar previous;
    int run = 0;
    const int column = int(x * 2);
    for (int y = 0; y < 420 * 2; ++y) {
        const QChar middle = stateAt(column, y);
        const QChar state = stateAt(column - 1, y) == middle && stateAt(column + 1, y) == middle ? middle : QChar();
        run = state == previous ? run + 1 : 1;
        previous = state;
        if (!state.isNull() && run == kBody)
            states += state;
    }
    return states;
}

// A3 to A9 read down the middle of their pictures, CH0 to CH7 down their left, beside the pins.
inline QString BaseJumperStates(const QImage& page)
{
    return PicturedStates(page, 48 + 36 + 34 * 0.8 / 2);
}

inline QString ChannelJumperStates(const QImage& page)
{
    return PicturedStates(page, 307 + 36 + 4 * 0.8);
}

} // namespace PdfTools
