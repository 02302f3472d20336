#pragma once

#include "TCursorWatch.h"
#include "TForm.h"
#include "TStatusBar.h"

#include <QPointer>

class TBoardHighlight;

// The small stay-on-top tool window a highlight opens: the highlight's radio panel, a memo
// with the panel's lines, Previous, Next and Done, and a status bar. It is made once,
// hidden when it closes, and shown again on the next use.
class TPopupForm : public TForm {
public:
    TPopupForm(TBoardHighlight* highlight);
    ~TPopupForm() override;

    TStatusBar* PopupStatus = nullptr;

    TBoardHighlight* Highlight() const { return highlight_.data(); }
    // The mouse went from the highlight straight into the popup: leaving it closes it.
    bool CloseOnLeave() const { return closeOnLeave_; }
    void SetCloseOnLeave(bool closeOnLeave) { closeOnLeave_ = closeOnLeave; }

protected:
    void WMActivate(bool active) override;
    void leaveEvent(QEvent* event) override;

private:
    void CMMouseLeave();
    void WatchFrame();

    QPointer<TBoardHighlight> highlight_;
    bool closeOnLeave_ = false;
    TCursorWatch frameWatch_;
};
