#pragma once

#include <QString>
#include <functional>

// The buttons, icon and manner of a modal message box, and the button that closed it.
enum TMessageBoxFlags : unsigned {
    MB_OK = 0x0,
    MB_RETRYCANCEL = 0x5,
    MB_YESNO = 0x4,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_DEFBUTTON2 = 0x100,
    MB_SETFOREGROUND = 0x10000,
    MB_TOPMOST = 0x40000,
};
enum TMessageBoxResult { IDOK = 1, IDCANCEL = 2, IDRETRY = 4, IDYES = 6, IDNO = 7 };

int MessageBox(const QString& text, const QString& caption, unsigned flags);

// Tests answer message boxes without a real dialog; an empty handler restores the real one.
using TMessageBoxHandler = std::function<int(const QString& text, const QString& caption, unsigned flags)>;
void SetMessageBoxHandler(TMessageBoxHandler handler);

// A message dialog of a kind, with the buttons given; its caption names the kind.
enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation };
enum TMsgDlgBtn : unsigned { mbYes = 1, mbNo = 2, mbOK = 4 };
using TMsgDlgButtons = unsigned;
enum TModalResult { mrOk = IDOK, mrYes = IDYES, mrNo = IDNO };

int MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons);
