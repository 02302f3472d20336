#include "TTechForm.h"

#include "SupportWindowParts.h"
#include "TAnchors.h"

using namespace SupportWindow;

namespace {

const QRect kTextBounds(8, 8, 305, 89);
// Where Close stands until the window is fitted and it is centred.
constexpr int kCloseButtonLeft = 165;

} // namespace

TTechForm::TTechForm(TForm* mainForm, const QString& supportText, TNotifyEvent onCloseClick)
    : TForm(mainForm)
{
    SetName("TechForm");
    SetCaption("Technical Support");
    SetFormStyle(fsStayOnTop);
    SetPosition(poDefaultPosOnly);

    techMemo_ = Make<TMemo>(this, "TechMemo", kTextBounds);
    MakeReadOnly(techMemo_);
    techMemo_->SetLines(supportText.split("\r\n"));
    closeButton_ = MakeCloseButton(this, kCloseButtonLeft, std::move(onCloseClick));

    FitToControls();
    SetAnchors(techMemo_, akAll);
    closeButton_->move((ClientWidth() - kCloseButtonWidth) / 2, closeButton_->y());
    SetAnchors(closeButton_, akBottom);
}
