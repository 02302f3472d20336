#pragma once

#include "platform/TForm.h"
#include "platform/TStatusBar.h"
#include "setupctrls/Headway.h"
#include "setupctrls/PopupLife.h"
#include "setupctrls/TCursorWatch.h"

#include <QPointer>
#include <functional>

class TRadioPanel;

// What a highlight gives the popup it opens: the popup knows nothing else of highlights.
struct TPopupContent {
    QString caption;
    int kind = 0;                           // the highlight's kind, kept as the window's Tag
    TRadioPanel* panel = nullptr;           // moves into the popup for good
    QPoint place;                           // the frame's top-left corner, before it is kept on the screen
    std::function<bool(QPoint)> ringUnder;  // whether a ring of the group is what lies under this point
};

// The small stay-on-top tool window a highlight opens: the highlight's radio panel, a memo
// with the panel's lines, Previous, Next and Done, and a status bar. It builds itself once,
// is hidden when it closes and shown again on the next use.
//
// It owns its whole life (PopupLife.h): its highlight only says that the pointer came onto or
// left its ring, or that it is to be pinned, and hears that it was closed, pinned, activated,
// or asked to step to a neighbour.
class TPopupForm : public TForm {
    Q_OBJECT

public:
    TPopupForm(TComponent* owner, const TPopupContent& content);
    ~TPopupForm() override;

    TStatusBar* PopupStatus() const { return popupStatus_; }

    PopupState State() const { return state_; }
    bool IsPinned() const { return state_ == PopupState::Pinned || CloseOnLeave(); }
    // The pointer came into the popup from its ring: leaving the popup closes it.
    bool CloseOnLeave() const { return state_ == PopupState::PinnedOnArrival || state_ == PopupState::BeingMoved; }

    void RingEntered();
    // origin: the centre of the ring left, from which a pointer heading for the popup set out.
    void RingLeft(QPoint origin);
    void PinForGood();

signals:
    void Closed();
    void Pinned();
    void ActiveChanged(bool active);
    void StepRequested(int step);

protected:
    void WMActivate(bool active) override;
    void closeEvent(QCloseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void FitToFrame(QMargins assumed) override;

private:
    int TakePanel(TRadioPanel* panel);
    void FitMinimumSize();
    void AddStatusBar();
    void AddButtons();
    void AddMemo(int memoHeight);
    void GrowToShowLines();
    void FocusForTyping();
    void KeepOnScreen();

    void Take(PopupInput input);
    PopupPointer ReadPointer(PopupInput input);
    bool OnOwnWindow(QPoint pos) const;
    bool IsOwnWindow(const QObject* object, Qt::WindowType type) const;
    bool Stalled(QPoint pos);
    void Carry(const PopupStep& step);
    void TellTheOthers(PopupState before);
    bool OwnsWidget(const QObject* object) const;

    QPointer<TRadioPanel> panel_;
    QSize panelClientSize_; // the client size the panel and the memo below it take
    QPoint place_;
    std::function<bool(QPoint)> ringUnder_;
    TStatusBar* popupStatus_ = nullptr;
    PopupState state_ = PopupState::Closed;
    QPoint origin_;
    Headway headway_;
    bool shownBefore_ = false;
    TCursorWatch pointerWatch_;
};
