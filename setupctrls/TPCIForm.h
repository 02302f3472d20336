#pragma once

#include "setupctrls/TMemoForm.h"

// The list of the cards installed in the machine, one line each, visible from the moment it
// is made.
class TPCIForm : public TMemoForm {
public:
    TPCIForm(TForm* mainForm, const QString& cardName, TNotifyEvent onCloseClick);

    TMemo* PCIMemo() const { return Memo(); }
};
