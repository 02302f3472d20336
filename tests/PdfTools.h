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

} // namespace PdfTools
