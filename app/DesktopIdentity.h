#pragma once

#include <QIcon>

// The program's icon, in the sizes a window manager draws it at (16 to 48 pixels).
QIcon ProgramIcon();

// Gives the program's windows its icon, and tells the desktop which entry they belong to, so
// that docks and task bars group them under the installed desktop entry.
void SetDesktopIdentity();
