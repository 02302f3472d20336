#include "fuzz/FuzzCheck.h"
#include "platform/RtfReader.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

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

// Any bytes as an RTF document: the reader takes what it can, the text holds no control
// characters, and sizes stay within bounds (a larger font would make layout crawl, so
// bounded sizes are what keeps a document quick to lay out; the ordinary tests lay out and
// paint the bad inputs they keep). Reading the same bytes again into the filled document
// replaces what it held. Without layout no fonts are needed, so no GUI application either.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView rtf(data, qsizetype(size));
    QTextDocument document;
    ReadRtf(rtf, document);
    CheckDocument(document, size);

    const QString text = document.toPlainText();
    const int blocks = document.blockCount();
    ReadRtf(rtf, document);
    FUZZ_REQUIRE(document.toPlainText() == text);
    FUZZ_REQUIRE(document.blockCount() == blocks);
    return 0;
}
