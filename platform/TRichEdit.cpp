#include "TRichEdit.h"

#include "RtfReader.h"

TRichEdit::TRichEdit(TComponent* owner)
    : TComponent(owner)
{
    SetScrollBars(scrollBars_);
}

void TRichEdit::LoadFromRtf(QByteArrayView rtf)
{
    ReadRtf(rtf, *document());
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
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, ToQColor(color));
    setPalette(palette);
}
