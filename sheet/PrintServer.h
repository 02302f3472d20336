#pragma once

#include <QString>

// What the desktop's print server (CUPS, where the person's session points) says of its
// printers, asked with a short wait so that a server that has stopped never holds the window.
struct PrintServerState {
    QString fault; // why the server could not be asked, or else empty
    int printers = 0;
};

PrintServerState AskPrintServer();
