#pragma once

#include "TColor.h"
#include "TComponent.h"
#include "TScrollStyle.h"

#include <QByteArrayView>
#include <QTextEdit>

// A box of formatted text, loaded from an RTF document. Long lines wrap at its width.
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
    TScrollStyle scrollBars_ = ssNone;
    TColor color_ = clWindow;
};
