#pragma once

#include <QString>
#include <functional>

// The buttons and icon of a modal message box, and the button that closed it.
enum TMessageBoxFlags : unsigned {
    MB_OK = 0x0,
    MB_ICONERROR = 0x10,
};
enum TMessageBoxResult { IDOK = 1 };

int MessageBox(const QString& text, const QString& caption, unsigned flags);

// Tests answer message boxes without a real dialog; an empty handler restores the real one.
using TMessageBoxHandler = std::function<int(const QString& text, const QString& caption, unsigned flags)>;
void SetMessageBoxHandler(TMessageBoxHandler handler);
