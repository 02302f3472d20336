#include "FuzzCheck.h"
#include "RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

// Laying a document out needs fonts, and fonts need a GUI application.
std::unique_ptr<QGuiApplication> application;

bool IsJunk(QChar c)
{
    return (c < QChar(0x20) && c != u'\n' && c != u'\t') || c == QChar(0x7F);
}

// Every character of the text came from at least one byte of the input.
void CheckDocument(const QTextDocument& document, std::size_t inputSize)
{
    const QString text = document.toPlainText();
    FUZZ_REQUIRE(std::size_t(text.size()) <= inputSize);
    FUZZ_REQUIRE(std::none_of(text.begin(), text.end(), IsJunk));
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto run = block.begin(); !run.atEnd(); ++run) {
            const QTextCharFormat format = run.fragment().charFormat();
            FUZZ_REQUIRE(format.fontPointSize() >= 0.5 && format.fontPointSize() <= 1638);
            FUZZ_REQUIRE(format.fontWeight() == QFont::Normal || format.fontWeight() == QFont::Bold);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = std::make_unique<QGuiApplication>(*argc, *argv);
    return 0;
}

// Any bytes as an RTF document: the reader takes what it can, the text holds no control
// characters and sizes stay within bounds, the document lays out, and reading the same
// bytes again into the filled document replaces what it held.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView rtf(data, qsizetype(size));
    QTextDocument document;
    ReadRtf(rtf, document);
    CheckDocument(document, size);

    document.setTextWidth(305);
    const QSizeF laidOut = document.documentLayout()->documentSize();
    FUZZ_REQUIRE(std::isfinite(laidOut.width()) && std::isfinite(laidOut.height()) && laidOut.height() > 0);

    const QString text = document.toPlainText();
    const int blocks = document.blockCount();
    ReadRtf(rtf, document);
    FUZZ_REQUIRE(document.toPlainText() == text);
    FUZZ_REQUIRE(document.blockCount() == blocks);
    return 0;
}
