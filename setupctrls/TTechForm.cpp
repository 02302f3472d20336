#include "setupctrls/TTechForm.h"

namespace {

// Where Close stands until the window is fitted and it is centred.
constexpr int kCloseButtonLeft = 165;

} // namespace

TTechForm::TTechForm(TForm* mainForm, const QString& supportText, TNotifyEvent onCloseClick)
    : TMemoForm(mainForm, "TechForm", "Technical Support")
{
    AddMemoAndClose("TechMemo", kCloseButtonLeft, std::move(onCloseClick));
    TechMemo()->SetLines(supportText.split("\r\n"));
    FitAndAnchor(CloseOnceFitted::Centred);
}
