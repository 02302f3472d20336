#pragma once

class CardWindow;

// File > Print Settings Sheet...: what the window shows, on a printer the person chooses in
// Qt's print dialog (or through the window's PrinterQuestion). Says why when there is nothing to print or
// nowhere to print it.
void PrintShownSettingsSheet(CardWindow& window);
