#include "driver/DriverBinding.h"

#include <algorithm>
#include <cstring>
#include <dlfcn.h>
#include <functional>
#include <iterator>

namespace {

// A bare name, so the loader searches LD_LIBRARY_PATH, the runpath and the system's library
// directories, and never the working directory.
constexpr const char* DriverFileName = "QXDRIVER.dll";

template <class Function>
bool LookUp(void* library, const char* name, Function& entryPoint)
{
    entryPoint = reinterpret_cast<Function>(dlsym(library, name));
    return entryPoint != nullptr;
}

} // namespace

void BindDriver()
{
    if (DriverPresent)
        return;
    void* library = dlopen(DriverFileName, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return;
    // In the maker's order; a braced list evaluates every lookup, even after one fails.
    const bool found[] = {
        LookUp(library, "GetNumCards", GetNumCards),
        LookUp(library, "QueryCardInfo", QueryCardInfo),
        LookUp(library, "QueryBARBase", QueryBARBase),
        LookUp(library, "WaitForIRQ", WaitForIRQ),
        LookUp(library, "COSWaitForIRQ", COSWaitForIRQ),
        LookUp(library, "WDGHandleIRQ", WDGHandleIRQ),
        LookUp(library, "AbortRequest", AbortRequest),
        LookUp(library, "CloseCard", CloseCard),
        LookUp(library, "WDGInit", WDGInit),
        LookUp(library, "WDGSetTimeout", WDGSetTimeout),
        LookUp(library, "WDGSetResetDuration", WDGSetResetDuration),
        LookUp(library, "WDGPet", WDGPet),
        LookUp(library, "WDGReadTemp", WDGReadTemp),
        LookUp(library, "WDGReadStatus", WDGReadStatus),
        LookUp(library, "WDGStart", WDGStart),
        LookUp(library, "WDGStop", WDGStop),
        LookUp(library, "EmergencyReboot", EmergencyReboot),
        LookUp(library, "InPortB", InPortB),
        LookUp(library, "OutPortB", OutPortB),
        LookUp(library, "InPort", InPort),
        LookUp(library, "OutPort", OutPort),
        LookUp(library, "InPortL", InPortL),
        LookUp(library, "OutPortL", OutPortL),
        LookUp(library, "InPortDWord", InPortDWord),
        LookUp(library, "OutPortDWord", OutPortDWord),
        LookUp(library, "RelInPortB", RelInPortB),
        LookUp(library, "RelOutPortB", RelOutPortB),
        LookUp(library, "RelInPort", RelInPort),
        LookUp(library, "RelOutPort", RelOutPort),
        LookUp(library, "RelInPortL", RelInPortL),
        LookUp(library, "RelOutPortL", RelOutPortL),
        LookUp(library, "RelInPortDWord", RelInPortDWord),
        LookUp(library, "RelOutPortDWord", RelOutPortDWord),
    };
    static_assert(std::size(found) == 33);
    DriverPresent = std::ranges::all_of(found, std::identity());
}

std::int32_t NumCards()
{
    return GetNumCards ? GetNumCards() : 0;
}

std::string CardInfo(std::int32_t cardIndex)
{
    if (!QueryCardInfo)
        return {};
    char text[256] = {};
    const std::int32_t length = QueryCardInfo(cardIndex, text, std::int32_t(sizeof text));
    if (length < 0)
        return {};
    // The line ends at its length or at the room it had, whatever the driver wrote.
    text[sizeof text - 1] = '\0';
    return std::string(text, std::min(std::size_t(length), std::strlen(text)));
}

std::optional<std::uint16_t> ReadPortWord(std::uint32_t port)
{
    if (!InPort)
        return std::nullopt;
    return InPort(port);
}
