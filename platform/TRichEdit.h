#pragma once

#include "platform/TColor.h"
#include "platform/TComponent.h"
#include "platform/TScrollStyle.h"

#include <QByteArrayView>
#include <QTextEdit>

class QTextCharFormat;

// A box of formatted text, loaded from an RTF document. Long lines wrap at its width. Its
// text reads on its colour: the desktop's text colour, or the colour the document gives a
// passage, is taken darker or lighter as far as it must be for that.
class TRichEdit : public QTextEdit, public TComponent {
public:
    explicit TRichEdit(TComponent* owner);

    // Replaces the text with the document and shows its beginning.
    void LoadFromRtf(QByteArrayView rtf);

    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }

    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle scrollBars);

    TColor Color() const { return color_; }
    void SetColor(TColor color);

private:
    void ApplyColors();
    void MakeDocumentReadable(const QColor& background);

    TScrollStyle scrollBars_ = ssNone;
    TColor color_ = clWindow;
};

// The colour the document gave a passage, whatever colour it is shown in; invalid where the
// document gave none.
QColor DocumentColor(const QTextCharFormat& format);
