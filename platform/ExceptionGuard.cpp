#include "platform/ExceptionGuard.h"

#include "platform/MessageBox.h"

#include <QGuiApplication>

void ShowException(const QString& message)
{
    MessageBox(message, QGuiApplication::applicationDisplayName(), MB_OK | MB_ICONERROR);
}
