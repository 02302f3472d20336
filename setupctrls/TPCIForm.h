#pragma once

#include "Events.h"
#include "TButton.h"
#include "TForm.h"
#include "TMemo.h"

// The list of the cards installed in the machine, one line each. Owned by the main window,
// and visible from the moment it is made.
class TPCIForm : public TForm {
public:
    TPCIForm(TForm* mainForm, const QString& cardName, TNotifyEvent onCloseClick);

    TMemo* PCIMemo() const { return pciMemo_; }
    TButton* CloseButton() const { return closeButton_; }

private:
    TMemo* pciMemo_ = nullptr;
    TButton* closeButton_ = nullptr;
};
