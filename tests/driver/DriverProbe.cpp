// Binds the driver library as often as its argument says, in a process of its own, so that
// the loader's search path and working directory are the test's to choose. It prints what the
// binding left behind, then counts how many times the binding loaded the library.
#include "driver/DriverBinding.h"

#include <cstdlib>
#include <dlfcn.h>
#include <iostream>

namespace {

// One digit an entry point, in the maker's order: 1 where the binding stored an address.
void PrintBoundEntryPoints()
{
    const bool bound[] = {
        GetNumCards != nullptr,
        QueryCardInfo != nullptr,
        QueryBARBase != nullptr,
        WaitForIRQ != nullptr,
        COSWaitForIRQ != nullptr,
        WDGHandleIRQ != nullptr,
        AbortRequest != nullptr,
        CloseCard != nullptr,
        WDGInit != nullptr,
        WDGSetTimeout != nullptr,
        WDGSetResetDuration != nullptr,
        WDGPet != nullptr,
        WDGReadTemp != nullptr,
        WDGReadStatus != nullptr,
        WDGStart != nullptr,
        WDGStop != nullptr,
        EmergencyReboot != nullptr,
        InPortB != nullptr,
        OutPortB != nullptr,
        InPort != nullptr,
        OutPort != nullptr,
        InPortL != nullptr,
        OutPortL != nullptr,
        InPortDWord != nullptr,
        OutPortDWord != nullptr,
        RelInPortB != nullptr,
        RelOutPortB != nullptr,
        RelInPort != nullptr,
        RelOutPort != nullptr,
        RelInPortL != nullptr,
        RelOutPortL != nullptr,
        RelInPortDWord != nullptr,
        RelOutPortDWord != nullptr,
    };
    std::cout << "bound ";
    for (bool entryPoint : bound)
        std::cout << entryPoint;
    std::cout << '\n';
}

// Each load the binding made holds one reference; releasing them one by one until the library
// is gone counts them. The cap only guards against a library the loader never unloads.
int CountLoads()
{
    int loads = 0;
    while (loads < 100) {
        void* library = dlopen("QXDRIVER.dll", RTLD_NOW | RTLD_NOLOAD);
        if (!library)
            break;
        dlclose(library);
        dlclose(library);
        ++loads;
    }
    return loads;
}

} // namespace

int main(int argc, char* argv[])
{
    const int bindings = argc > 1 ? std::atoi(argv[1]) : 1;
    for (int i = 0; i < bindings; ++i)
        BindDriver();
    std::cout << "present " << DriverPresent << '\n';
    PrintBoundEntryPoints();
    std::cout << "cards " << NumCards() << '\n';
    std::cout << "loads " << CountLoads() << '\n';
}
