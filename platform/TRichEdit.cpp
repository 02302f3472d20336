#include "platform/TRichEdit.h"

#include "platform/Contrast.h"
#include "platform/FollowPalette.h"
#include "platform/RtfReader.h"

#include <QGuiApplication>
#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <vector>

namespace {

constexpr int kDocumentColor = QTextFormat::UserProperty + 1;

} // namespace

QColor DocumentColor(const QTextCharFormat& format)
{
    if (format.hasProperty(kDocumentColor))
        return format.colorProperty(kDocumentColor);
    return format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : QColor();
}

// The text is painted on the viewport, which a desktop's theme may give a palette of its own,
// and a style sheet a background.
TRichEdit::TRichEdit(TComponent* owner)
    : TComponent(owner)
{
    SetScrollBars(scrollBars_);
    for (QWidget* widget : {static_cast<QWidget*>(this), viewport()}) {
        FollowPalette(widget, [this] { ApplyColors(); });
        IgnoreStyleSheetBackground(widget);
    }
}

void TRichEdit::LoadFromRtf(QByteArrayView rtf)
{
    ReadRtf(rtf, *document());
    MakeDocumentReadable(ToQColor(color_));
    moveCursor(QTextCursor::Start);
}

void TRichEdit::SetScrollBars(TScrollStyle scrollBars)
{
    scrollBars_ = scrollBars;
    ApplyScrollBars(this, scrollBars);
}

void TRichEdit::SetColor(TColor color)
{
    color_ = color;
    ApplyColors();
}

void TRichEdit::ApplyColors()
{
    const QColor background = ToQColor(color_);
    const QColor text = ReadableOn(QGuiApplication::palette().color(QPalette::Text), background);
    for (QWidget* widget : {static_cast<QWidget*>(this), viewport()}) {
        SetPaletteColor(widget, QPalette::Base, background);
        SetPaletteColor(widget, QPalette::Text, text);
    }
    MakeDocumentReadable(background);
}

// A passage shown in another colour than the document's keeps the document's beside it, so
// that a later background starts again from the document's; one that reads as it is stays as
// the document made it.
void TRichEdit::MakeDocumentReadable(const QColor& background)
{
    struct Passage {
        int start;
        int length;
        QColor documentColor;
        QColor shown;
    };
    std::vector<Passage> changes;
    // A document has a few colours and many passages.
    QHash<QRgb, QColor> readable;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QColor documentColor = DocumentColor(fragment.charFormat());
            if (!documentColor.isValid())
                continue;
            auto known = readable.constFind(documentColor.rgba());
            if (known == readable.cend())
                known = readable.insert(documentColor.rgba(), ReadableOn(documentColor, background));
            const QColor shown = *known;
            if (fragment.charFormat().foreground().color() != shown)
                changes.push_back({fragment.position(), fragment.length(), documentColor, shown});
        }
    for (const Passage& passage : changes) {
        QTextCursor cursor(document());
        cursor.setPosition(passage.start);
        cursor.setPosition(passage.start + passage.length, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setProperty(kDocumentColor, passage.documentColor);
        format.setForeground(passage.shown);
        cursor.mergeCharFormat(format);
    }
}
