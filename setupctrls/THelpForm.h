#pragma once

#include "platform/TButton.h"
#include "platform/TForm.h"
#include "platform/TLabel.h"
#include "platform/TRichEdit.h"

#include <QByteArray>

// The help window "How to use this program", owned by the main window. Its Start button
// hides it and opens the popup of the board image's first highlight.
class THelpForm : public TForm {
public:
    THelpForm(TForm* mainForm, const QByteArray& helpDocument);

    TRichEdit* HelpRich() const { return helpRich_; }
    TLabel* HelpLabel() const { return helpLabel_; }
    TButton* StartButton() const { return startButton_; }

    void StartButtonClick(TComponent* sender);

private:
    void AddHelpLabel();
    void AddHelpRich(const QByteArray& helpDocument);
    void AddStartButton();
    void FitAndAnchor();

    TRichEdit* helpRich_ = nullptr;
    TLabel* helpLabel_ = nullptr;
    TButton* startButton_ = nullptr;
};

// The help window grows with large screens: by the smaller of the screen's height over 450
// and its width over 800, never below 1, each side rounded to the nearest pixel (halves to
// the even one).
QSize ScaledForScreen(QSize client, QSize screen);
