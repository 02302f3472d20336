#pragma once

class QPrinter;
class QWidget;
class TMainForm;

// Qt's print dialog for the sheet, with the choices that make sense for one page: the
// printer, copies, paper and orientation. False when the person cancels.
bool AskPrinterInDialog(QPrinter& printer, QWidget* parent);

// File > Print Settings Sheet...: what the window shows, on a printer the person chooses
// through form.AskPrinter. Says why when there is nothing to print or nowhere to print it.
void PrintShownSettingsSheet(TMainForm& form);
