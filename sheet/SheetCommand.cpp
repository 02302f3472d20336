#include "cli/SheetCommand.h"

#include "platform/TApplication.h"
#include "sheet/SettingsSheet.h"
#include "window/CardWindow.h"

#include <QFile>

#include <cstdio>

namespace {

// Qt's remarks on a platform without a screen tell the person at the command line nothing;
// the sheet's own faults are reported as the command's answer.
QtMessageHandler qtHandler = nullptr;

void KeepQtWarningsQuiet(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        qtHandler(type, context, message);
}

} // namespace

// The sheet always comes from the offscreen platform: nothing of it is ever shown, and so it
// comes out the same with or without a display and can never open a window.
std::unique_ptr<QCoreApplication> CommandLineApplication(char* program, bool forSheet)
{
    // Qt keeps both for the application's life.
    static int argc = 1;
    static char* argv[] = {program, nullptr};
    if (!forSheet)
        return std::make_unique<QCoreApplication>(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qtHandler = qInstallMessageHandler(KeepQtWarningsQuiet);
    return std::make_unique<TApplication>(argc, argv);
}

// The window's own handlers set the controls, as if a person typed the address and chose the entries.
QString WriteSheetCommand(const QString& fileName, const QString& address, const std::vector<int>& entries)
{
    const std::unique_ptr<CardWindow> window = CreateCardWindow();
    if (!address.isEmpty())
        window->TypeAddress(address);
    for (std::size_t row = 0; row < entries.size(); ++row) {
        if (entries[row] >= 0)
            window->ChooseEntry(row, entries[row]);
    }
    if (fileName != u"-")
        return SaveSettingsSheet(*window, fileName);
    QFile standardOutput;
    if (!standardOutput.open(stdout, QIODevice::WriteOnly) || !WriteShownSettingsSheet(*window, standardOutput) || !standardOutput.flush())
        return QStringLiteral("the sheet could not be written to standard output");
    return {};
}
