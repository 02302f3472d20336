// The program's print module: all it does with Qt's print support, loaded when the person
// first prints.
#include "sheet/SheetPrintJob.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// The choices that make sense for one page: the printer, copies, paper and orientation.
bool AskInDialog(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print Settings Sheet"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // The dialog opens with the focus on its printer list, where GTK's platform theme (as GNOME
    // and Xfce run the program) takes Enter to open the list, as GTK does: on Print, Enter
    // prints under every theme, as it does in the desktops' own print dialogs.
    if (const auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* print = buttons->button(QDialogButtonBox::Ok))
            print->setFocus(Qt::OtherFocusReason);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

extern "C" Q_DECL_EXPORT SheetPrinted QxPrintSheet(const SheetPrintJob& job, QString& printerName)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(job.title);
    printer.setCreator(job.creator);
    // Qt starts every printer on A4; the dialog offers the paper the printer is set up with.
    if (const QPageSize paper = QPrinterInfo(printer).defaultPageSize(); paper.isValid())
        printer.setPageSize(paper);
    if (!(job.ask ? job.ask(printer) : AskInDialog(printer, job.parent)))
        return SheetPrinted::Cancelled;
    printerName = printer.printerName();
    // The sheet keeps its own margins, measured from the paper's edge as on the PDF.
    printer.setFullPage(true);
    return job.draw(printer) ? SheetPrinted::Printed : SheetPrinted::NotDrawn;
}
