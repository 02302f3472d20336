/*
 * Builds a text window in steps that a derived class runs in order: the constructor,
 * AddMemoAndClose, then FitAndAnchor, which uses the memo and button made before it.
 */
#include "setupctrls/TMemoForm.h"

#include "platform/TAnchors.h"
#include "setupctrls/SupportWindowParts.h"

using namespace SupportWindow;

namespace {

const QRect kMemoBounds(8, 8, 305, 89);

} // namespace

TMemoForm::TMemoForm(TForm* mainForm, const char* name, const QString& caption)
    : TForm(mainForm)
{
    SetName(QString::fromLatin1(name));
    SetCaption(caption);
    SetFormStyle(fsStayOnTop);
    SetPosition(poDefaultPosOnly);
}

void TMemoForm::AddMemoAndClose(const char* memoName, int closeLeft, TNotifyEvent onCloseClick)
{
    memo_ = Make<TMemo>(this, memoName, kMemoBounds);
    memo_->setReadOnly(true);
    memo_->SetScrollBars(ssVertical);

    closeButton_ = Make<TButton>(this, "CloseButton", QRect(closeLeft, kButtonTop, kCloseButtonWidth, kButtonHeight));
    // Esc counts as a click on Close, so it runs the caller's handler too.
    closeButton_->SetCancel(true);
    closeButton_->SetCaption("Close");
    closeButton_->OnClick = std::move(onCloseClick);
    // The control that has the focus when the window opens.
    closeButton_->setFocus();
}

void TMemoForm::FitAndAnchor(CloseOnceFitted close)
{
    FitToControls();
    SetAnchors(memo_, akAll);
    // Centring waits for the fitted width: a client width of 313 puts Close at (313 - 73) / 2 =
    // 120.
    if (close == CloseOnceFitted::Centred)
        closeButton_->move((ClientWidth() - kCloseButtonWidth) / 2, closeButton_->y());
    SetAnchors(closeButton_, akBottom);
}
