#include "MessageBox.h"

#include <QMessageBox>

namespace {

TMessageBoxHandler& Handler()
{
    static TMessageBoxHandler handler;
    return handler;
}

int ShowRealMessageBox(const QString& text, const QString& caption, unsigned flags)
{
    QMessageBox box((flags & MB_ICONERROR) ? QMessageBox::Critical : QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
    box.exec();
    return IDOK;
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
