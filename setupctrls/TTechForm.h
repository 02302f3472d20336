#pragma once

#include "TButton.h"
#include "TForm.h"
#include "TMemo.h"

// The technical-support window: how to reach the maker.
class TTechForm : public TForm {
public:
    using TForm::TForm;

    TMemo* TechMemo = nullptr;
    TButton* CloseButton = nullptr;
};
