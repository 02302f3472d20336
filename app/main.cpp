#include "Accessibility.h"
#include "CommandLine.h"
#include "DesktopIdentity.h"
#include "ExceptionGuard.h"
#include "FocusRing.h"
#include "PlatformChoice.h"
#include "QtOptions.h"
#include "CardWindow.h"
#include "TApplication.h"
#include "TForm.h"

#include <cstdio>
#include <memory>

int main(int argc, char* argv[])
{
    // Qt's own options start the window like no options at all; any other means the command line.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const SplitArguments split = SplitQtOptions(arguments);
    if (!split.own.isEmpty())
        return RunCommandLine(argc, argv, split.own);

    const PlatformChoice choice = ChoosePlatform(QProcessEnvironment::systemEnvironment(), split.qt, ThisMachinesDisplays());
    if (!choice.notice.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(choice.notice));
    if (!choice.hasDisplay)
        return 1;
    if (!choice.platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", choice.platform.toLocal8Bit());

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
