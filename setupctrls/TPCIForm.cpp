#include "TPCIForm.h"

#include "SupportWindowParts.h"
#include "TAnchors.h"

using namespace SupportWindow;

namespace {

const QRect kListBounds(8, 8, 305, 89);

} // namespace

TPCIForm::TPCIForm(TForm* mainForm, const QString& cardName, TNotifyEvent onCloseClick)
    : TForm(mainForm)
{
    SetName("PCIForm");
    SetCaption(cardName + " Cards installed");
    SetFormStyle(fsStayOnTop);
    SetPosition(poDefaultPosOnly);
    Show();

    pciMemo_ = Make<TMemo>(this, "PCIMemo", kListBounds);
    pciMemo_->setFont(Font("Tahoma", 10, true));
    MakeReadOnly(pciMemo_);
    // Centred on the new window's outer width, which no window manager has changed yet, and
    // not centred again once the window is fitted.
    closeButton_ = MakeCloseButton(this, (InitialWidth - kCloseButtonWidth) / 2, std::move(onCloseClick));

    FitToControls();
    SetAnchors(pciMemo_, akAll);
    SetAnchors(closeButton_, akBottom);
}
