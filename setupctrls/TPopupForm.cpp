#include "TPopupForm.h"

#include "TBoardHighlight.h"
#include "TButton.h"

#include <QShortcut>

TPopupForm::TPopupForm(TBoardHighlight* highlight)
    : TForm(highlight)
    , highlight_(highlight)
{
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
// outside the whole window, frame included, has left it.
void TPopupForm::CMMouseLeave()
{
    if (closeOnLeave_ && !ContainsCursor())
        Close();
}
