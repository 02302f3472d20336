// The program's own file holds nothing of the window: the settings sheet, drawn by the
// window's classes, is drawn in its module (SheetCommand.cpp there); every other answer is
// given with Qt Core alone.
#include "app/WindowLoader.h"
#include "app/WindowModule.h"
#include "cli/SheetCommand.h"
#include "ports/MachinePorts.h"

std::unique_ptr<QCoreApplication> CommandLineApplication(char* program, bool forSheet)
{
    if (forSheet) {
        const auto application = reinterpret_cast<SheetApplicationFunction>(WindowFunction(kSheetApplicationFunction));
        return std::unique_ptr<QCoreApplication>(application(program));
    }
    // Qt keeps both for the application's life.
    static int argc = 1;
    static char* argv[] = {program, nullptr};
    return std::make_unique<QCoreApplication>(argc, argv);
}

// The claims the command line checked the address against, read once, go with the sheet.
QString WriteSheetCommand(const QString& fileName, const QString& address, const std::vector<int>& entries)
{
    const auto write = reinterpret_cast<WriteSheetFunction>(WindowFunction(kWriteSheetFunction));
    return write(fileName, address, entries, CheckedPortClaims());
}
