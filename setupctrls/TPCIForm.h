#pragma once

#include "TButton.h"
#include "TForm.h"
#include "TMemo.h"

// The list of the cards installed in the machine, one line each.
class TPCIForm : public TForm {
public:
    using TForm::TForm;

    TMemo* PCIMemo = nullptr;
    TButton* CloseButton = nullptr;
};
