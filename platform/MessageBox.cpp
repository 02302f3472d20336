#include "platform/MessageBox.h"

#include "platform/TApplication.h"
#include "platform/TForm.h"

#include <QMessageBox>

namespace {

TMessageBoxHandler& Handler()
{
    static TMessageBoxHandler handler;
    return handler;
}

QMessageBox::Icon IconOf(unsigned flags)
{
    switch (flags & 0xF0) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONWARNING:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// The window the person was in when the box was asked for, which the box is transient for and
// centred over; without one, the main form. With no parent at all, Qt would make the box
// transient for no window the person sees.
QWidget* Opener()
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return Application() ? Application()->MainForm() : nullptr;
}

int ShowRealMessageBox(const QString& text, const QString& caption, unsigned flags)
{
    struct Choice {
        QMessageBox::StandardButton button;
        int result;
    };
    std::vector<Choice> choices;
    switch (flags & 0xF) {
    case MB_RETRYCANCEL:
        choices = {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
        break;
    case MB_YESNO:
        choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
        break;
    default:
        choices = {{QMessageBox::Ok, IDOK}};
        break;
    }
    QMessageBox box(IconOf(flags), caption, text, QMessageBox::NoButton, Opener());
    for (const Choice& choice : choices)
        box.addButton(choice.button);
    box.setDefaultButton(choices.at((flags & MB_DEFBUTTON2) && choices.size() > 1 ? 1 : 0).button);
    box.setWindowFlag(Qt::WindowStaysOnTopHint, flags & MB_TOPMOST);
    box.exec();
    for (const Choice& choice : choices)
        if (box.clickedButton() == box.button(choice.button))
            return choice.result;
    return choices.size() > 1 ? choices.back().result : IDOK;
}

} // namespace

int MessageBox(const QString& text, const QString& caption, unsigned flags)
{
    if (Handler())
        return Handler()(text, caption, flags);
    return ShowRealMessageBox(text, caption, flags);
}

void SetMessageBoxHandler(TMessageBoxHandler handler)
{
    Handler() = std::move(handler);
}

int MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons)
{
    static const struct {
        const char* caption;
        unsigned icon;
    } kinds[] = {{"Warning", MB_ICONWARNING}, {"Error", MB_ICONERROR}, {"Information", MB_ICONINFORMATION}, {"Confirm", MB_ICONQUESTION}};
    const unsigned choice = (buttons & (mbYes | mbNo)) ? MB_YESNO : MB_OK;
    return MessageBox(text, QString::fromLatin1(kinds[type].caption), choice | kinds[type].icon);
}
