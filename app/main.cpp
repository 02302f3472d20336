#include "TApplication.h"
#include "TMainForm.h"

int main(int argc, char* argv[])
{
    TApplication application(argc, argv);
    application.setApplicationDisplayName(QStringLiteral("Setup"));
    TMainForm mainForm(nullptr);
    application.SetMainForm(&mainForm);
    return application.Run();
}
