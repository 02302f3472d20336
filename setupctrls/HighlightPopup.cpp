// The highlight's popup window: made on first use, placed where the description put the
// panel, hidden when it closes and shown again as the user left it.
#include "TBoardHighlight.h"

#include "TMenuItem.h"
#include "TPopupForm.h"

#include <algorithm>

namespace {

// A popup of any highlight with this caption and kind; a twin's, since entering is relayed
// to every twin and the one that made it shows it.
bool PopupExists(const QString& caption, THighlightType kind)
{
    return std::ranges::any_of(TForm::Forms(), [&](const TForm* form) {
        return dynamic_cast<const TPopupForm*>(form) && form->Caption() == caption && form->Tag() == kind;
    });
}

} // namespace

void TBoardHighlight::ShowPopup()
{
    if (popup_) {
        if (popup_->isHidden())
            pinned_ = false;
        popup_->Show();
        return;
    }
    if (PopupExists(popupCaption_, highlightType_))
        return;
    popup_ = new TPopupForm(this);
    pinned_ = false;
    popup_->ShowFocused();
}

void TBoardHighlight::PopupClosed(TComponent*, TCloseAction&)
{
    approach_.Stop();
    CheckMenuItem(false);
    popup_->SetCloseOnLeave(false);
    EndHover();
    for (TBoardHighlight* twin : Twins())
        twin->EndHover();
}

void TBoardHighlight::EndHover()
{
    entered_ = false;
    Invalidate();
}

void TBoardHighlight::DoneButtonClick(TComponent*)
{
    if (popup_)
        popup_->Close();
}

void TBoardHighlight::PreviousButtonClick(TComponent*)
{
    StepThroughKindMenu(-1);
}

void TBoardHighlight::NextButtonClick(TComponent*)
{
    StepThroughKindMenu(+1);
}

// Closes this popup and opens the one of the item before or after this highlight's in its
// kind menu, wrapping round at both ends.
void TBoardHighlight::StepThroughKindMenu(int step)
{
    const TMenuItem* item = OwnMenuItem();
    if (!item)
        return;
    const TMenuItem* kindMenu = item->Parent();
    int index = 0;
    while (kindMenu->Items(index) != item)
        ++index;
    const int count = kindMenu->Count();
    TMenuItem* target = kindMenu->Items((index + step + count) % count);
    if (popup_)
        popup_->Close();
    Fire(target->OnClick, this);
}

void TBoardHighlight::MenuItemClick(TComponent* sender)
{
    const auto* item = dynamic_cast<const TMenuItem*>(sender);
    if (IsExactly<TMenuItem>(item) && item->Checked()) {
        if (popup_) {
            popup_->Close();
            return;
        }
        for (TBoardHighlight* twin : Twins())
            if (twin->popup_)
                twin->MenuItemClick(sender);
        return;
    }
    CMMouseEnter(0);
    PinPopup();
    CMMouseLeave(0);
}
