#include "SupportWindowParts.h"

#include "InstalledFace.h"

namespace SupportWindow {

QFont Font(const char* family, int points, bool bold)
{
    QFont font;
    SetFamily(font, QString::fromLatin1(family));
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

TButton* MakeCloseButton(TForm* form, int left, TNotifyEvent onClick)
{
    auto* button = Make<TButton>(form, "CloseButton", QRect(left, kButtonTop, kCloseButtonWidth, kButtonHeight));
    button->SetCancel(true);
    button->SetCaption("Close");
    button->OnClick = std::move(onClick);
    button->setFocus();
    return button;
}

void MakeReadOnly(TMemo* memo)
{
    memo->setReadOnly(true);
    memo->SetScrollBars(ssVertical);
}

} // namespace SupportWindow
