#pragma once

#include "platform/Events.h"
#include "platform/TButton.h"
#include "platform/TForm.h"
#include "platform/TMemo.h"

// A supporter's window that shows a text to read in a memo above a Close button: on top of
// the other windows, where the window manager puts new ones, and fitted to its two controls,
// the memo growing with the window and Close keeping its distance to the bottom. Owned by
// the main window.
class TMemoForm : public TForm {
public:
    TButton* CloseButton() const { return closeButton_; }

protected:
    static constexpr int kCloseButtonWidth = 73;

    TMemoForm(TForm* mainForm, const char* name, const QString& caption);

    // The read-only memo, and Close at closeLeft until the window is fitted.
    void AddMemoAndClose(const char* memoName, int closeLeft, TNotifyEvent onCloseClick);

    enum class CloseOnceFitted { Centred, WhereItStands };
    void FitAndAnchor(CloseOnceFitted close);

    TMemo* Memo() const { return memo_; }

private:
    TMemo* memo_ = nullptr;
    TButton* closeButton_ = nullptr;
};
