#pragma once

#include <QStringList>

class QWidget;

// The popup's job done the plainest way in Qt: a stay-on-top tool window over parent with
// the same controls in the same places as the Base Address popup: a panel of seven jumper
// pictures painted by hand with their labels, a feedback label and the address box; a
// read-only text box with the lines; Previous, Next and Done; a status bar. Not yet shown.
QWidget* MakePlainPopup(QWidget* parent, const QStringList& lines);
