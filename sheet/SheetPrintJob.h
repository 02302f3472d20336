#pragma once

#include <QString>
#include <functional>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

// Printing the sheet, as the program asks it of its print module (PrintModule.cpp): Qt's
// print support is loaded only when the person first prints. Linked into the program, it
// would cost every start some two million instructions of dynamic linking and a third of a MiB.
struct SheetPrintJob {
    QString title; // the job's name in the printer's queue
    QString creator; // the program that printed it: "qx7700-setup"
    QWidget* parent = nullptr;
    // The person's choice of printer, paper and copies; empty for Qt's print dialog.
    std::function<bool(QPrinter& printer)> ask;
    std::function<bool(QPagedPaintDevice& page)> draw;
};

enum class SheetPrinted { Printed, Cancelled, NotDrawn };

// The module's one function, by its C name; printerName is the printer chosen.
using PrintSheetFunction = SheetPrinted (*)(const SheetPrintJob& job, QString& printerName);
inline constexpr char kPrintSheetFunction[] = "QxPrintSheet";
