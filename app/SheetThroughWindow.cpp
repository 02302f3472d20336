// The program's own file holds nothing of the window: the settings sheet, drawn by the
// window's classes, is drawn in its module (SheetCommand.cpp there); every other answer is
// given with Qt Core alone.
#include "MachinePorts.h"
#include "SheetAsked.h"
#include "SheetCommand.h"
#include "WindowLoader.h"
#include "WindowModule.h"

std::unique_ptr<QCoreApplication> CommandLineApplication(int& argc, char* argv[])
{
    if (!AsksForSheet(argc, argv))
        return std::make_unique<QCoreApplication>(argc, argv);
    const auto application = reinterpret_cast<SheetApplicationFunction>(WindowFunction(kSheetApplicationFunction));
    return std::unique_ptr<QCoreApplication>(application(argc, argv));
}

QString WriteSheetCommand(const QString& fileName, const QString& address, int channel)
{
    const auto write = reinterpret_cast<WriteSheetFunction>(WindowFunction(kWriteSheetFunction));
    return write(fileName, address, channel, MachinePortClaimsPath());
}
