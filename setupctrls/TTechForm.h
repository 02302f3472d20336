#pragma once

#include "Events.h"
#include "TButton.h"
#include "TForm.h"
#include "TMemo.h"

// The technical-support window: how to reach the maker. Owned by the main window.
class TTechForm : public TForm {
public:
    TTechForm(TForm* mainForm, const QString& supportText, TNotifyEvent onCloseClick);

    TMemo* TechMemo() const { return techMemo_; }
    TButton* CloseButton() const { return closeButton_; }

private:
    TMemo* techMemo_ = nullptr;
    TButton* closeButton_ = nullptr;
};
