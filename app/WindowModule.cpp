// The program's window module: the main window, and the settings sheet drawn by its classes.
#include "app/DesktopIdentity.h"
#include "app/WindowModule.h"
#include "cli/DisplayProbe.h"
#include "cli/SheetCommand.h"
#include "platform/ExceptionGuard.h"
#include "platform/FocusRing.h"
#include "platform/TApplication.h"
#include "platform/TForm.h"
#include "ports/MachinePorts.h"
#include "setupctrls/Accessibility.h"
#include "window/CardWindow.h"

#include <memory>

extern "C" Q_DECL_EXPORT DisplayProbe QxThisMachinesDisplays()
{
    return ThisMachinesDisplays();
}

extern "C" Q_DECL_EXPORT int QxRunWindow(int& argc, char** argv)
{
    TApplication application(argc, argv);
    SetDesktopIdentity();
    InstallAccessibility();
    ShowKeyboardFocus();
    std::unique_ptr<CardWindow> mainForm;
    Guarded([&] { mainForm = CreateCardWindow(); });
    if (!mainForm)
        return 1;
    application.SetMainForm(&mainForm->Window());
    return application.Run();
}

extern "C" Q_DECL_EXPORT QCoreApplication* QxSheetApplication(char* program)
{
    return CommandLineApplication(program, true).release();
}

extern "C" Q_DECL_EXPORT QString QxWriteSheet(const QString& fileName, const QString& address, const std::vector<int>& entries,
                                              const MachinePortClaims& claims)
{
    CheckPortClaims(claims);
    return WriteSheetCommand(fileName, address, entries);
}
