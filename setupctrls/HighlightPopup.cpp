// The highlight's popup window: made on first use, placed where the description put the
// panel, hidden when it closes and shown again as the user left it.
#include "TBoardHighlight.h"

#include "ControlParent.h"
#include "TAnchors.h"
#include "TBoardImage.h"
#include "TButton.h"
#include "TMemo.h"
#include "TMenuItem.h"
#include "TPopupForm.h"
#include "TScreen.h"

#include <algorithm>

namespace {

constexpr int kMinOuterWidth = 194;
constexpr int kMinOuterHeight = 122;
constexpr int kNoPanelOuterWidth = 194;
constexpr int kNoPanelOuterHeight = 141;
constexpr int kNoPanelMemoHeight = 58;
// Below the memo: six empty rows, the buttons' 25 and the status bar's 19, and one empty
// row above the memo.
constexpr int kBelowPanel = 51;
constexpr int kGapBelowImage = 38;

// A popup of any highlight with this caption and kind; a twin's, since entering is relayed
// to every twin and the one that made it shows it.
bool PopupExists(const QString& caption, THighlightType kind)
{
    return std::ranges::any_of(TForm::Forms(), [&](const TForm* form) {
        return dynamic_cast<const TPopupForm*>(form) && form->Caption() == caption && form->Tag() == kind;
    });
}

// Keeps one edge of the window on the screen: a window wider than the screen keeps its far
// edge on it and its near edge off it.
int OnScreen(int start, int length, int screenLength)
{
    if (start < 0)
        return 0;
    if (start + length > screenLength)
        return screenLength - length;
    return start;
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
    BuildPopup();
    popup_->Show();
    popup_->FocusControl(radioPanel_ ? static_cast<QWidget*>(radioPanel_.data()) : popup_->Find<TButton>(u"DoneButton"));
}

void TBoardHighlight::BuildPopup()
{
    popup_ = new TPopupForm(this);
    popup_->SetBorderStyle(bsSizeToolWin);
    popup_->SetFormStyle(fsStayOnTop);
    pinned_ = false;

    int memoHeight = kNoPanelMemoHeight;
    int panelLeft = 0;
    int panelTop = 0;
    if (TRadioPanel* panel = radioPanel_) {
        memoHeight = panel->MemoHeight();
        popup_->OnActivate = panel->OnActivate;
        popup_->OnDeactivate = panel->OnDeactivate;
        panelLeft = panel->x();
        panelTop = panel->y();
        panel->move(0, 0);
        panel->setVisible(true);
        popup_->SetClientSize(panel->width(), panel->height() + memoHeight + kBelowPanel);
        SetParentControl(panel, popup_);
        SetAnchors(panel, panel->FinalAnchors());
        panel->SetInPopup();
    } else {
        popup_->SetOuterSize(kNoPanelOuterWidth, kNoPanelOuterHeight);
    }
    popup_->SetCaption(popupCaption_);

    const int outerWidth = std::max(kMinOuterWidth, popup_->OuterWidth());
    const int outerHeight = std::max(kMinOuterHeight, popup_->OuterHeight());
    popup_->SetOuterSize(outerWidth, outerHeight);
    popup_->SetMinOuterSize(outerWidth, outerHeight);
    popup_->SetTag(highlightType_);
    popup_->SetPosition(poDesigned);

    PlacePopup(panelLeft, panelTop);
    popup_->OnClose = [this](TComponent* sender, TCloseAction& action) { PopupClosed(sender, action); };
    AddPopupControls(memoHeight);

    popup_->SetLeftTop(QPoint(OnScreen(popup_->Left(), popup_->OuterWidth(), TScreen::Width()),
                              OnScreen(popup_->Top(), popup_->OuterHeight(), TScreen::Height())));
}

// Where the description put the panel, moved by as much as the board image has moved from
// its own place; without a panel, under the image. The numbers are screen coordinates as
// they stand.
void TBoardHighlight::PlacePopup(int panelLeft, int panelTop)
{
    const QWidget* parent = ParentControl(this);
    if (!parent)
        return;
    int dx = 0;
    int dy = 0;
    if (IsExactly<TBoardImage>(parent)) {
        const auto* image = static_cast<const TBoardImage*>(parent);
        dx = image->DesignLeft() - panelLeft;
        dy = image->DesignTop() - panelTop;
    }
    if (!radioPanel_) {
        dx = 0;
        dy = -(parent->height() + kGapBelowImage);
    }
    popup_->SetLeftTop(QPoint(parent->x() - dx, parent->y() - dy));
}

void TBoardHighlight::AddPopupControls(int memoHeight)
{
    const auto clientWidth = [this] { return popup_->ClientWidth(); };
    const auto clientHeight = [this] { return popup_->ClientHeight(); };

    auto* status = new TStatusBar(popup_);
    popup_->PopupStatus = status;
    status->SetName("PopupStatus");
    status->AddPanel();
    status->setGeometry(0, clientHeight() - 19, clientWidth(), 19);
    SetParentControl(status, popup_);
    SetAnchors(status, akLeft | akRight | akBottom);

    struct ButtonRow {
        const char* caption;
        const char* name;
        void (TBoardHighlight::*handler)(TComponent*);
        int left;
        TAnchors anchors;
    };
    const ButtonRow buttons[] = {
        {"Previous", "PreviousButton", &TBoardHighlight::PreviousButtonClick, 6, akLeft | akBottom},
        {"Next", "NextButton", &TBoardHighlight::NextButtonClick, (clientWidth() - 58) / 2, akBottom},
        {"Done", "DoneButton", &TBoardHighlight::DoneButtonClick, clientWidth() - 64, akRight | akBottom},
    };
    for (const ButtonRow& row : buttons) {
        auto* button = new TButton(popup_);
        button->SetCaption(row.caption);
        button->SetName(row.name);
        button->OnClick = [this, handler = row.handler](TComponent* sender) { (this->*handler)(sender); };
        button->setGeometry(row.left, clientHeight() - 44, 58, 25);
        SetParentControl(button, popup_);
        SetAnchors(button, row.anchors);
    }

    auto* memo = new TMemo(popup_);
    memo->SetName("StatusMemo");
    memo->setAccessibleName(QStringLiteral("Explanation"));
    memo->setGeometry(6, clientHeight() - 44 - 6 - memoHeight, clientWidth() - 12, memoHeight);
    memo->setReadOnly(true);
    memo->SetScrollBars(ssVertical);
    SetParentControl(memo, popup_);
    SetAnchors(memo, akAll);
    if (radioPanel_)
        memo->SetLines(radioPanel_->Lines());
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
