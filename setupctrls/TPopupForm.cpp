#include "TPopupForm.h"

#include "TBoardHighlight.h"

#include <QCursor>

TPopupForm::TPopupForm(TBoardHighlight* highlight)
    : TForm(highlight)
    , highlight_(highlight)
{
}

// Hiding a window that is going deactivates it; by then its highlight hears nothing more.
TPopupForm::~TPopupForm()
{
    highlight_ = nullptr;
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
