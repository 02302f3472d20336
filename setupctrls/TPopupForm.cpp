#include "setupctrls/TPopupForm.h"

#include "platform/ControlParent.h"
#include "platform/PointerOnWindow.h"
#include "platform/TAnchors.h"
#include "platform/TButton.h"
#include "platform/TMemo.h"
#include "platform/TScreen.h"
#include "setupctrls/HeadingFor.h"
#include "setupctrls/JumperLegend.h"
#include "setupctrls/JumperRow.h"
#include "setupctrls/TRadioPanel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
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

// A pointer that comes no nearer a popup on its way there for longer has stopped following it.
constexpr std::chrono::milliseconds kLongestPauseOnTheWay{500};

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

// At most one popup is followed at a time; a ring entered on the way holds its popup back.
QPointer<TPopupForm>& FollowedPopup()
{
    static QPointer<TPopupForm> popup;
    return popup;
}

QPointer<TPopupForm>& HeldPopup()
{
    static QPointer<TPopupForm> popup;
    return popup;
}

} // namespace

// The steps keep the order in which the popup's parts are named, owned and created: the
// panel moves in first, then come the status bar, Previous, Next, Done and the memo.
TPopupForm::TPopupForm(TComponent* owner, const TPopupContent& content)
    : TForm(owner)
    , panel_(content.panel)
    , ringUnder_(content.ringUnder)
{
    SetBorderStyle(bsSizeToolWin);
    SetFormStyle(fsStayOnTop);

    int memoHeight = kNoPanelMemoHeight;
    if (panel_)
        memoHeight = TakePanel(panel_);
    else
        SetOuterSize(kNoPanelOuterWidth, kNoPanelOuterHeight);
    panelClientSize_ = QSize(ClientWidth(), ClientHeight());
    SetCaption(content.caption);
    FitMinimumSize();
    SetTag(content.kind);
    SetPosition(poDesigned);
    place_ = content.place;
    SetLeftTop(place_);

    AddStatusBar();
    AddButtons();
    AddMemo(memoHeight);
    GrowToShowLines();
    KeepOnScreen();

    // Esc leaves a popup the way Done does, whichever of its controls has the focus.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr, Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, this, [this] { Take(PopupInput::Close); });
}

// Hiding a window that is going deactivates it; by then nobody is to hear of it.
TPopupForm::~TPopupForm()
{
    blockSignals(true);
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

// The smallest size is an outer one: with another frame, another client size, and the memo
// grown again to show its lines.
void TPopupForm::FitToFrame(QMargins)
{
    setMinimumSize(0, 0);
    if (panel_)
        SetClientSize(panelClientSize_.width(), panelClientSize_.height());
    else
        SetOuterSize(kNoPanelOuterWidth, kNoPanelOuterHeight);
    FitMinimumSize();
    GrowToShowLines();
    SetLeftTop(place_);
    KeepOnScreen();
}

void TPopupForm::AddStatusBar()
{
    popupStatus_ = new TStatusBar(this);
    popupStatus_->SetName("PopupStatus");
    popupStatus_->AddPanel();
    popupStatus_->setGeometry(0, ClientHeight() - kStatusHeight, ClientWidth(), kStatusHeight);
    SetParentControl(popupStatus_, this);
    SetAnchors(popupStatus_, akLeft | akRight | akBottom);
    // The pictures are explained where a person looks when they puzzle over them.
    if (panel_)
        if (const QList<TTwoJumper*> jumpers = JumperRow(panel_); !jumpers.isEmpty())
            popupStatus_->insertWidget(0, new JumperLegend(jumpers.first(), popupStatus_));
}

// Previous and Next are for the highlight to follow through its kind menu; Done closes.
void TPopupForm::AddButtons()
{
    struct ButtonRow {
        const char* caption;
        const char* name;
        std::function<void()> click;
        int left;
        TAnchors anchors;
    };
    const ButtonRow buttons[] = {
        {"Previous", "PreviousButton", [this] { emit StepRequested(-1); }, kMargin, akLeft | akBottom},
        {"Next", "NextButton", [this] { emit StepRequested(+1); }, (ClientWidth() - kButtonWidth) / 2, akBottom},
        {"Done", "DoneButton", [this] { Take(PopupInput::Close); }, ClientWidth() - kButtonWidth - kMargin, akRight | akBottom},
    };
    const int top = ClientHeight() - kStatusHeight - kButtonHeight;
    for (const ButtonRow& row : buttons) {
        auto* button = new TButton(this);
        button->SetCaption(row.caption);
        button->SetName(row.name);
        button->OnClick = [click = row.click](TComponent*) { click(); };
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

// A popup opens tall enough for its memo to show the panel's lines without scrolling; the
// panel's memo height is the least it gets.
void TPopupForm::GrowToShowLines()
{
    const auto* memo = Find<TMemo>(u"StatusMemo");
    const int extra = memo->HeightToShow(memo->Lines()) - memo->height();
    if (extra <= 0)
        return;
    SetClientSize(ClientWidth(), ClientHeight() + extra);
    SetMinOuterSize(OuterWidth(), OuterHeight());
}

// Opened on purpose, the popup takes what is typed next in its box or list, in place of the
// text it shows.
void TPopupForm::FocusForTyping()
{
    FocusControl(panel_ ? static_cast<QWidget*>(panel_.data()) : Find<TButton>(u"DoneButton"));
    QWidget* focused = focusWidget();
    if (auto* combo = qobject_cast<QComboBox*>(focused))
        focused = combo->lineEdit();
    if (auto* box = qobject_cast<QLineEdit*>(focused))
        box->selectAll();
}

void TPopupForm::KeepOnScreen()
{
    SetLeftTop(QPoint(OnScreen(Left(), OuterWidth(), TScreen::Width()), OnScreen(Top(), OuterHeight(), TScreen::Height())));
}

void TPopupForm::RingEntered()
{
    Take(PopupInput::RingEntered);
}

void TPopupForm::RingLeft(QPoint origin)
{
    origin_ = origin;
    Take(PopupInput::RingLeft);
}

void TPopupForm::PinForGood()
{
    Take(PopupInput::PinForGood);
    if (isVisible())
        FocusForTyping();
}

void TPopupForm::Take(PopupInput input)
{
    const PopupState before = state_;
    const PopupStep step = NextStep(state_, input, ReadPointer(input));
    state_ = step.next;
    Carry(step);
    TellTheOthers(before);
}

// Where the pointer is takes a round trip to the X server; opening, pinning and closing do
// not ask.
PopupPointer TPopupForm::ReadPointer(PopupInput input)
{
    PopupPointer pointer;
    pointer.otherFollowed = FollowedPopup() && FollowedPopup() != this;
    if (input == PopupInput::RingEntered || input == PopupInput::PinForGood || input == PopupInput::Close)
        return pointer;
    const PointerOnWindow on = ReadPointerOn(this);
    const bool onOwnWindow = isVisible() && OnOwnWindow(on.pos);
    pointer.onPopup = isVisible() && (on.overWindow || onOwnWindow);
    pointer.inClientArea = isVisible() && (on.inClientArea || onOwnWindow);
    pointer.onRing = ringUnder_ && ringUnder_(on.pos);
    pointer.heading = isVisible() && HeadingFor(origin_, OuterRect(), on.pos);
    pointer.stalled = Stalled(on.pos);
    pointer.buttonHeld = on.buttonHeld;
    return pointer;
}

// Its drop-down lists, menus and tool tips are windows of their own that belong to the popup;
// one that is open and takes the pointer holds it wherever it goes.
bool TPopupForm::OnOwnWindow(QPoint pos) const
{
    const QWidget* open = QApplication::activePopupWidget();
    if (open && open->isVisible() && OwnsWidget(open))
        return true;
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [&](const QWidget* window) {
        return window != this && window->isVisible() && OwnsWidget(window) && window->geometry().contains(pos);
    });
}

bool TPopupForm::IsOwnWindow(const QObject* object, Qt::WindowType type) const
{
    return object != this && object->isWidgetType() && static_cast<const QWidget*>(object)->windowType() == type && OwnsWidget(object);
}

// Headway toward the popup is counted from where the pointer is as it leaves the ring.
bool TPopupForm::Stalled(QPoint pos)
{
    const std::chrono::milliseconds clock = pointerWatch_.Clock();
    if (state_ != PopupState::Followed)
        headway_ = Headway(OuterRect(), pos, clock);
    return headway_.Without(pos, clock) > kLongestPauseOnTheWay;
}

// While the popup closes when the pointer leaves it, the pointer going onto any other window
// of ours is heard, and so is one of its own drop-down lists or menus closing.
void TPopupForm::Carry(const PopupStep& step)
{
    if (step.show) {
        Show();
        if (!shownBefore_)
            FocusControl(panel_ ? static_cast<QWidget*>(panel_.data()) : Find<TButton>(u"DoneButton"));
        shownBefore_ = true;
    }
    if (step.pin) {
        SetFocus();
        emit Pinned();
    }
    if (step.watch == PointerWatch::Run && !pointerWatch_.Watching())
        pointerWatch_.Start([this] { Take(PopupInput::PointerSample); });
    else if (step.watch == PointerWatch::Stop)
        pointerWatch_.Stop();
    if (CloseOnLeave())
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
    if (step.hide) {
        hide();
        emit Closed();
    }
}

// The popup the pointer was on its way to lets a popup held back on the way decide again.
void TPopupForm::TellTheOthers(PopupState before)
{
    if (state_ == PopupState::Held)
        HeldPopup() = this;
    else if (HeldPopup() == this)
        HeldPopup() = nullptr;
    if (state_ == PopupState::Followed) {
        FollowedPopup() = this;
    } else if (before == PopupState::Followed && FollowedPopup() == this) {
        FollowedPopup() = nullptr;
        if (const QPointer<TPopupForm> held = std::exchange(HeldPopup(), nullptr))
            held->Take(PopupInput::OtherFollowEnded);
    }
}

bool TPopupForm::OwnsWidget(const QObject* object) const
{
    for (const QObject* at = object; at; at = at->parent())
        if (at == this)
            return true;
    return false;
}

// The highlight and its twins show the bright look while their popup is the active window.
void TPopupForm::WMActivate(bool active)
{
    emit ActiveChanged(active);
}

// The close box, Alt+F4 and Close() all end here.
void TPopupForm::closeEvent(QCloseEvent* event)
{
    event->ignore();
    Take(PopupInput::Close);
}

void TPopupForm::enterEvent(QEnterEvent* event)
{
    Take(PopupInput::PopupEntered);
    TForm::enterEvent(event);
}

void TPopupForm::leaveEvent(QEvent* event)
{
    Take(PopupInput::PopupLeft);
    TForm::leaveEvent(event);
}

// Only the window manager's moves and resizes come from outside; the program's own, as it
// fits the window to its frame, are none of the person's doing.
void TPopupForm::moveEvent(QMoveEvent* event)
{
    if (event->spontaneous() && CloseOnLeave())
        Take(PopupInput::MovedByWindowManager);
    TForm::moveEvent(event);
}

void TPopupForm::resizeEvent(QResizeEvent* event)
{
    if (event->spontaneous() && CloseOnLeave())
        Take(PopupInput::MovedByWindowManager);
    TForm::resizeEvent(event);
}

bool TPopupForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter && watched->isWidgetType() && !OwnsWidget(watched))
        Take(PopupInput::PopupLeft);
    else if (event->type() == QEvent::Hide && IsOwnWindow(watched, Qt::Popup))
        Take(PopupInput::OwnWindowClosed);
    else if (event->type() == QEvent::Hide && IsOwnWindow(watched, Qt::ToolTip))
        Take(PopupInput::PopupLeft); // a tool tip gone from under the pointer leaves it where it was
    return TForm::eventFilter(watched, event);
}
