#include "ExceptionGuard.h"
#include "TApplication.h"
#include "TMainForm.h"

#include <memory>

int main(int argc, char* argv[])
{
    TApplication application(argc, argv);
    std::unique_ptr<TMainForm> mainForm;
    Guarded([&] { mainForm = std::make_unique<TMainForm>(nullptr); });
    if (!mainForm)
        return 1;
    application.SetMainForm(mainForm.get());
    return application.Run();
}
