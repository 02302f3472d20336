#include "SheetPrinter.h"

#include "MessageBox.h"
#include "PrintServer.h"
#include "SettingsSheet.h"
#include "ShownSettings.h"
#include "TMainForm.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// Why the base-address box holds no address, or an empty text when it holds one.
// Why no printer can be offered, or an empty text when the dialog has one to offer.
QString NoPrinterReason()
{
    const PrintServerState server = AskPrintServer();
    if (!server.fault.isEmpty())
        return QStringLiteral("The settings sheet cannot be printed: %1. Start the printing service, or keep the sheet "
                              "with Save Settings Sheet...")
            .arg(server.fault);
    if (server.printers == 0)
        return QStringLiteral("The settings sheet cannot be printed: no printer is installed. Add one in the desktop's "
                              "printer settings, or keep the sheet with Save Settings Sheet...");
    return {};
}

} // namespace

bool AskPrinterInDialog(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print Settings Sheet"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    return dialog.exec() == QDialog::Accepted;
}

void PrintShownSettingsSheet(TMainForm& form)
{
    const ShownSettings settings = ReadShownSettings(form);
    if (const QString reason = NoAddressReason(settings); !reason.isEmpty()) {
        MessageBox(QStringLiteral("The settings sheet is not printed, as %1.").arg(reason), form.Caption(), MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (const QString reason = NoPrinterReason(); !reason.isEmpty()) {
        MessageBox(reason, form.Caption(), MB_OK | MB_ICONWARNING);
        return;
    }

    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(SettingsTitle(settings));
    printer.setCreator(QStringLiteral("qx7700-setup"));
    // Qt starts every printer on A4; the dialog offers the paper the printer is set up with.
    if (const QPageSize paper = QPrinterInfo(printer).defaultPageSize(); paper.isValid())
        printer.setPageSize(paper);
    if (!form.AskPrinter(printer))
        return;
    // The sheet keeps its own margins, measured from the paper's edge as on the PDF.
    printer.setFullPage(true);
    if (!DrawSettingsSheet(printer, settings, RenderSheetPictures(form), form.font(), QDate::currentDate()))
        MessageBox(QStringLiteral("The settings sheet could not be printed on %1.").arg(printer.printerName()), form.Caption(),
                   MB_OK | MB_ICONERROR);
}
