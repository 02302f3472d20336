#pragma once

#include "setupctrls/TMemoForm.h"

// The technical-support window: how to reach the maker.
class TTechForm : public TMemoForm {
public:
    TTechForm(TForm* mainForm, const QString& supportText, TNotifyEvent onCloseClick);

    TMemo* TechMemo() const { return Memo(); }
};
