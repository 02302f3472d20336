#include "Accessibility.h"
#include "CommandLine.h"
#include "DesktopIdentity.h"
#include "DisplayCheck.h"
#include "ExceptionGuard.h"
#include "TApplication.h"
#include "TMainForm.h"

#include <memory>

int main(int argc, char* argv[])
{
    if (argc > 1)
        return RunCommandLine(argc, argv);
    if (!DisplayAvailable())
        return ExplainMissingDisplay();
    TApplication application(argc, argv);
    SetDesktopIdentity();
    InstallAccessibility();
    std::unique_ptr<TMainForm> mainForm;
    Guarded([&] { mainForm = std::make_unique<TMainForm>(nullptr); });
    if (!mainForm)
        return 1;
    application.SetMainForm(mainForm.get());
    return application.Run();
}
