#include "setupctrls/TPCIForm.h"

#include "setupctrls/SupportWindowParts.h"

TPCIForm::TPCIForm(TForm* mainForm, const QString& cardName, TNotifyEvent onCloseClick)
    : TMemoForm(mainForm, "PCIForm", cardName + " Cards installed")
{
    Show();
    // Close is centred on the new window's outer width, which no window manager has changed
    // yet, and not centred again once the window is fitted.
    AddMemoAndClose("PCIMemo", (InitialWidth - kCloseButtonWidth) / 2, std::move(onCloseClick));
    PCIMemo()->setFont(SupportWindow::Font("Tahoma", 10, true));
    FitAndAnchor(CloseOnceFitted::WhereItStands);
}
