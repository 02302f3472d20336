#pragma once

#include "TButton.h"
#include "TForm.h"
#include "TLabel.h"
#include "TRichEdit.h"

// The help window "How to use this program". Its Start button hides it and opens the
// popup of the board image's first highlight.
class THelpForm : public TForm {
public:
    using TForm::TForm;

    TRichEdit* HelpRich = nullptr;
    TLabel* HelpLabel = nullptr;
    TButton* StartButton = nullptr;

    void StartButtonClick(TComponent* sender);
};

// The help window grows with large screens: by the smaller of the screen's height over 450
// and its width over 800, never below 1, each side rounded to the nearest pixel (halves to
// the even one).
QSize ScaledForScreen(QSize client, QSize screen);
