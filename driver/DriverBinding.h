#pragma once

#include <cstdint>

// The card maker's optional driver library, bound by name at run time. The program never
// links against it and runs unchanged without it.

// An entry point that is looked up but never called: nothing here fixes its signature.
using TDriverEntry = void (*)();
using TGetNumCards = std::int32_t (*)();

// Each holds the address the last binding found, or null.
inline TGetNumCards GetNumCards = nullptr;
inline TDriverEntry QueryCardInfo = nullptr;
inline TDriverEntry QueryBARBase = nullptr;
inline TDriverEntry WaitForIRQ = nullptr;
inline TDriverEntry COSWaitForIRQ = nullptr;
inline TDriverEntry WDGHandleIRQ = nullptr;
inline TDriverEntry AbortRequest = nullptr;
inline TDriverEntry CloseCard = nullptr;
inline TDriverEntry WDGInit = nullptr;
inline TDriverEntry WDGSetTimeout = nullptr;
inline TDriverEntry WDGSetResetDuration = nullptr;
inline TDriverEntry WDGPet = nullptr;
inline TDriverEntry WDGReadTemp = nullptr;
inline TDriverEntry WDGReadStatus = nullptr;
inline TDriverEntry WDGStart = nullptr;
inline TDriverEntry WDGStop = nullptr;
inline TDriverEntry EmergencyReboot = nullptr;
inline TDriverEntry InPortB = nullptr;
inline TDriverEntry OutPortB = nullptr;
inline TDriverEntry InPort = nullptr;
inline TDriverEntry OutPort = nullptr;
inline TDriverEntry InPortL = nullptr;
inline TDriverEntry OutPortL = nullptr;
inline TDriverEntry InPortDWord = nullptr;
inline TDriverEntry OutPortDWord = nullptr;
inline TDriverEntry RelInPortB = nullptr;
inline TDriverEntry RelOutPortB = nullptr;
inline TDriverEntry RelInPort = nullptr;
inline TDriverEntry RelOutPort = nullptr;
inline TDriverEntry RelInPortL = nullptr;
inline TDriverEntry RelOutPortL = nullptr;
inline TDriverEntry RelInPortDWord = nullptr;
inline TDriverEntry RelOutPortDWord = nullptr;

// True once the library is loaded with all 33 entry points found; final from then on.
inline bool DriverPresent = false;

// Loads "QXDRIVER.dll" through the dynamic loader's own search and looks up every entry
// point. Reports nothing; a library that is missing or incomplete leaves DriverPresent false,
// and the next call tries again. The library is never unloaded.
void BindDriver();

// The number of installed cards the driver knows (0 or less: none). Without a GetNumCards
// entry point, missing or incomplete library alike, it is 0: a null entry point is never called.
std::int32_t NumCards();
