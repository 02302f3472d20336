#pragma once

#include "TCursorWatch.h"
#include "TForm.h"
#include "TStatusBar.h"

#include <QPointer>

class TBoardHighlight;
class TRadioPanel;

// The small stay-on-top tool window a highlight opens: the highlight's radio panel, a memo
// with the panel's lines, Previous, Next and Done, and a status bar. It builds itself from
// its highlight once, is hidden when it closes, and is shown again on the next use.
class TPopupForm : public TForm {
public:
    explicit TPopupForm(TBoardHighlight* highlight);
    ~TPopupForm() override;

    TStatusBar* PopupStatus() const { return popupStatus_; }

    TBoardHighlight* Highlight() const { return highlight_.data(); }
    // The mouse went from the highlight straight into the popup: leaving it closes it.
    bool CloseOnLeave() const { return closeOnLeave_; }
    void SetCloseOnLeave(bool closeOnLeave) { closeOnLeave_ = closeOnLeave; }

    // Shows the window and gives the focus to the panel, or to Done without one.
    void ShowFocused();

protected:
    void WMActivate(bool active) override;
    void leaveEvent(QEvent* event) override;

private:
    int TakePanel(TRadioPanel* panel);
    void FitMinimumSize();
    void PlaceOverDescription(QPoint panelPos);
    void AddStatusBar();
    void AddButtons();
    void AddMemo(int memoHeight);
    void KeepOnScreen();
    void CMMouseLeave();
    void WatchFrame();

    QPointer<TBoardHighlight> highlight_;
    QPointer<TRadioPanel> panel_;
    TStatusBar* popupStatus_ = nullptr;
    bool closeOnLeave_ = false;
    TCursorWatch frameWatch_;
};
