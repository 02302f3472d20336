#include "TPopupForm.h"

#include "ControlParent.h"
#include "TAnchors.h"
#include "TBoardHighlight.h"
#include "TBoardImage.h"
#include "TButton.h"
#include "TMemo.h"
#include "TRadioPanel.h"
#include "TScreen.h"

#include <QCursor>
#include <QShortcut>

#include <algorithm>

namespace {

// From the bottom up: the status bar, the row of buttons, a margin, the memo, and one empty
// row between the panel and the memo.
constexpr int kStatusHeight = 19;
constexpr int kButtonWidth = 58;
constexpr int kButtonHeight = 25;
constexpr int kMargin = 6;
constexpr int kGapAboveMemo = 1;
constexpr int kBelowMemo = kMargin + kButtonHeight + kStatusHeight;
constexpr int kBelowPanel = kGapAboveMemo + kBelowMemo;

constexpr int kMinOuterWidth = 194;
constexpr int kMinOuterHeight = 122;
constexpr int kNoPanelOuterWidth = 194;
constexpr int kNoPanelOuterHeight = 141;
constexpr int kNoPanelMemoHeight = 58;
// A popup without a panel opens this far below the board image.
constexpr int kGapBelowImage = 38;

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

// The steps keep the order in which the popup's parts are named, owned and created: the
// panel moves in first, then come the status bar, Previous, Next, Done and the memo.
TPopupForm::TPopupForm(TBoardHighlight* highlight)
    : TForm(highlight)
    , highlight_(highlight)
    , panel_(highlight->RadioPanel())
{
    SetBorderStyle(bsSizeToolWin);
    SetFormStyle(fsStayOnTop);

    QPoint panelPos;
    int memoHeight = kNoPanelMemoHeight;
    if (panel_) {
        panelPos = panel_->pos();
        memoHeight = TakePanel(panel_);
    } else {
        SetOuterSize(kNoPanelOuterWidth, kNoPanelOuterHeight);
    }
    SetCaption(highlight->PopupCaption());
    FitMinimumSize();
    SetTag(highlight->HighlightType());
    SetPosition(poDesigned);
    PlaceOverDescription(panelPos);
    OnClose = [highlight](TComponent* sender, TCloseAction& action) { highlight->PopupClosed(sender, action); };

    AddStatusBar();
    AddButtons();
    AddMemo(memoHeight);
    KeepOnScreen();

    // Esc leaves a popup the way Done does, whichever of its controls has the focus.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr, Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, this, [this] {
        if (TButton* done = Find<TButton>(u"DoneButton"))
            done->click();
    });
}

// Hiding a window that is going deactivates it; by then its highlight hears nothing more.
TPopupForm::~TPopupForm()
{
    highlight_ = nullptr;
}

// The panel lies invisible on the main window until now and stays in the popup for the
// rest of the run. Returns the height of the memo below it.
int TPopupForm::TakePanel(TRadioPanel* panel)
{
    const int memoHeight = panel->MemoHeight();
    OnActivate = panel->OnActivate;
    OnDeactivate = panel->OnDeactivate;
    panel->move(0, 0);
    panel->setVisible(true);
    SetClientSize(panel->width(), panel->height() + memoHeight + kBelowPanel);
    SetParentControl(panel, this);
    SetAnchors(panel, panel->FinalAnchors());
    panel->SetInPopup();
    return memoHeight;
}

// The window can be enlarged, never made smaller than it opens.
void TPopupForm::FitMinimumSize()
{
    const int outerWidth = std::max(kMinOuterWidth, OuterWidth());
    const int outerHeight = std::max(kMinOuterHeight, OuterHeight());
    SetOuterSize(outerWidth, outerHeight);
    SetMinOuterSize(outerWidth, outerHeight);
}

// Where the description put the panel, moved by as much as the board image has moved from
// its own place; without a panel, under the image. The numbers are screen coordinates as
// they stand.
void TPopupForm::PlaceOverDescription(QPoint panelPos)
{
    const QWidget* parent = ParentControl(highlight_);
    if (!parent)
        return;
    int dx = 0;
    int dy = 0;
    if (IsExactly<TBoardImage>(parent)) {
        const auto* image = static_cast<const TBoardImage*>(parent);
        dx = image->DesignLeft() - panelPos.x();
        dy = image->DesignTop() - panelPos.y();
    }
    if (!panel_) {
        dx = 0;
        dy = -(parent->height() + kGapBelowImage);
    }
    SetLeftTop(QPoint(parent->x() - dx, parent->y() - dy));
}

void TPopupForm::AddStatusBar()
{
    popupStatus_ = new TStatusBar(this);
    popupStatus_->SetName("PopupStatus");
    popupStatus_->AddPanel();
    popupStatus_->setGeometry(0, ClientHeight() - kStatusHeight, ClientWidth(), kStatusHeight);
    SetParentControl(popupStatus_, this);
    SetAnchors(popupStatus_, akLeft | akRight | akBottom);
}

// The buttons' clicks are the highlight's to handle.
void TPopupForm::AddButtons()
{
    struct ButtonRow {
        const char* caption;
        const char* name;
        void (TBoardHighlight::*handler)(TComponent*);
        int left;
        TAnchors anchors;
    };
    const ButtonRow buttons[] = {
        {"Previous", "PreviousButton", &TBoardHighlight::PreviousButtonClick, kMargin, akLeft | akBottom},
        {"Next", "NextButton", &TBoardHighlight::NextButtonClick, (ClientWidth() - kButtonWidth) / 2, akBottom},
        {"Done", "DoneButton", &TBoardHighlight::DoneButtonClick, ClientWidth() - kButtonWidth - kMargin, akRight | akBottom},
    };
    const int top = ClientHeight() - kStatusHeight - kButtonHeight;
    for (const ButtonRow& row : buttons) {
        auto* button = new TButton(this);
        button->SetCaption(row.caption);
        button->SetName(row.name);
        button->OnClick = [highlight = highlight_.data(), handler = row.handler](TComponent* sender) { (highlight->*handler)(sender); };
        button->setGeometry(row.left, top, kButtonWidth, kButtonHeight);
        SetParentControl(button, this);
        SetAnchors(button, row.anchors);
    }
}

void TPopupForm::AddMemo(int memoHeight)
{
    auto* memo = new TMemo(this);
    memo->SetName("StatusMemo");
    memo->setAccessibleName(QStringLiteral("Explanation"));
    memo->setGeometry(kMargin, ClientHeight() - kBelowMemo - memoHeight, ClientWidth() - 2 * kMargin, memoHeight);
    memo->setReadOnly(true);
    memo->SetScrollBars(ssVertical);
    SetParentControl(memo, this);
    SetAnchors(memo, akAll);
    if (panel_)
        memo->SetLines(panel_->Lines());
}

void TPopupForm::KeepOnScreen()
{
    SetLeftTop(QPoint(OnScreen(Left(), OuterWidth(), TScreen::Width()), OnScreen(Top(), OuterHeight(), TScreen::Height())));
}

void TPopupForm::ShowFocused()
{
    Show();
    FocusControl(panel_ ? static_cast<QWidget*>(panel_.data()) : Find<TButton>(u"DoneButton"));
}

// The highlight and its twins show the bright look while their popup is the active window.
void TPopupForm::WMActivate(bool active)
{
    if (highlight_)
        highlight_->SetPopupActive(active);
}

void TPopupForm::leaveEvent(QEvent* event)
{
    CMMouseLeave();
    TForm::leaveEvent(event);
}

// Qt also reports a leave when a list's drop-down or a menu takes the mouse; only a cursor
// outside the whole window, frame included, has left it. A cursor that went onto the frame
// is followed from there, since leaving the frame is reported to no window of ours.
void TPopupForm::CMMouseLeave()
{
    if (!closeOnLeave_)
        return;
    if (!ContainsCursor())
        Close();
    else if (!geometry().contains(QCursor::pos()))
        WatchFrame();
}

// Back inside, the window reports the next leave itself.
void TPopupForm::WatchFrame()
{
    frameWatch_.Start([this](QPoint cursor, std::chrono::milliseconds) {
        if (!closeOnLeave_ || !isVisible() || geometry().contains(cursor)) {
            frameWatch_.Stop();
        } else if (!ContainsCursor()) {
            frameWatch_.Stop();
            Close();
        }
    });
}
