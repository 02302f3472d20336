/*
 * Prints the settings a card window shows, once three checks have passed: the settings have an
 * address, the print server has a printer to offer, and the print module loads. Each check that
 * fails shows its reason in a message box and ends the print. The settings are read once at the
 * start, so the check, the job's title and the drawn page all use the same values. The job handed
 * to the module carries callbacks for choosing the printer and drawing the page.
 */
#include "sheet/SheetPrinter.h"

#include "platform/MessageBox.h"
#include "platform/TForm.h"
#include "sheet/PrintServer.h"
#include "sheet/SettingsSheet.h"
#include "sheet/SheetPrintJob.h"
#include "window/CardWindow.h"
#include "window/ShownSettings.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

// Why no printer can be offered, or an empty text when the dialog has one to offer.
QString NoPrinterReason()
{
    const PrintServerState server = AskPrintServer();
    // Tested before the count, so a server fault is reported as such even when the count is zero
    // too.
    if (!server.fault.isEmpty())
        return QStringLiteral("The settings sheet cannot be printed: %1. Start the printing service, or keep the sheet "
                              "with Save Settings Sheet...")
            .arg(server.fault);
    if (server.printers == 0)
        return QStringLiteral("The settings sheet cannot be printed: no printer is installed. Add one in the desktop's "
                              "printer settings, or keep the sheet with Save Settings Sheet...");
    return {};
}

// The print module stands where the program's installation puts it, relative to the program
// (or, in the build, to the build's programs): never looked up by name.
PrintSheetFunction PrintModule(QString& fault)
{
    // Static, so the path is worked out on the first print and later prints reuse the same library
    // object.
    static QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/" QX_PRINT_MODULE));
    // resolve loads the library if needed and gives null both when it cannot be loaded and when it
    // lacks the function; errorString tells which.
    const auto print = reinterpret_cast<PrintSheetFunction>(module.resolve(kPrintSheetFunction));
    if (!print)
        fault = module.errorString();
    return print;
}

} // namespace

void PrintShownSettingsSheet(CardWindow& window)
{
    TForm& form = window.Window();
    const ShownSettings settings = ReadShownSettings(window);
    if (const QString reason = NoAddressReason(settings); !reason.isEmpty()) {
        MessageBox(QStringLiteral("The settings sheet is not printed, as %1.").arg(reason), form.Caption(), MB_OK | MB_ICONINFORMATION);
        return;
    }
    // Asked before the module is loaded, so Qt's print support is not loaded when there is nowhere
    // to print.
    if (const QString reason = NoPrinterReason(); !reason.isEmpty()) {
        MessageBox(reason, form.Caption(), MB_OK | MB_ICONWARNING);
        return;
    }

    QString fault;
    const PrintSheetFunction print = PrintModule(fault);
    if (!print) {
        MessageBox(QStringLiteral("The settings sheet cannot be printed: the program's print support is missing (%1). "
                                  "Install the program again, or keep the sheet with Save Settings Sheet...")
                       .arg(fault),
                   form.Caption(), MB_OK | MB_ICONERROR);
        return;
    }
    SheetPrintJob job;
    job.title = SettingsTitle(settings);
    job.creator = settings.card->program;
    job.parent = &form;
    job.ask = window.PrinterQuestion();
    // Captures by reference, so draw may be called only until this function returns. The pictures
    // are rendered anew at each call.
    job.draw = [&](QPagedPaintDevice& page) {
        return DrawSettingsSheet(page, settings, RenderSheetPictures(window, settings), form.font(), QDate::currentDate());
    };
    QString printerName;
    // Printed and Cancelled both end without a message.
    if (print(job, printerName) == SheetPrinted::NotDrawn)
        MessageBox(QStringLiteral("The settings sheet could not be printed on %1.").arg(printerName), form.Caption(),
                   MB_OK | MB_ICONERROR);
}
