#pragma once

#include <QIcon>

// The program's icon, in every size built into it.
QIcon ProgramIcon();

// Gives the program's windows its icon, and tells the desktop which entry they belong to, so
// that docks and task bars group them under the installed desktop entry.
void SetDesktopIdentity();
