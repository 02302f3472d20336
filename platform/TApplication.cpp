#include "TApplication.h"

#include "MessageBox.h"
#include "TForm.h"

#include <QAbstractEventDispatcher>
#include <QFont>
#include <QTimer>
#include <exception>

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // The descriptions name Windows' dialog font; DejaVu Sans is the free family closest in use.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, &TApplication::Idle);
}

TApplication::~TApplication() = default;

TApplication* Application()
{
    return dynamic_cast<TApplication*>(QCoreApplication::instance());
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowException(QStringLiteral("Unknown error"));
    }
    return false;
}

void TApplication::ShowException(const QString& message)
{
    MessageBox(message, applicationDisplayName(), MB_OK | MB_ICONERROR);
}

void TApplication::Idle()
{
    if (!OnIdle)
        return;
    // A copy, so that the handler may replace or clear OnIdle while it runs.
    const TIdleEvent handler = OnIdle;
    bool done = true;
    try {
        handler(nullptr, done);
        if (!done)
            QTimer::singleShot(0, this, &TApplication::Idle);
    } catch (const std::exception& error) {
        ShowException(QString::fromUtf8(error.what()));
    }
}

int TApplication::Run()
{
    if (mainForm_)
        mainForm_->showMaximized();
    return exec();
}
