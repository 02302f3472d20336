#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The card maker's optional driver library, bound by name at run time. The program never
// links against it and runs unchanged without it.
//
// Three entry points are called, each only when bound: GetNumCards for the count of installed
// cards, QueryCardInfo for each card's line in the installed-cards list, and InPort for a
// calibration reading. A reading is a plain read at the base address the person set: the
// card may not be where the jumpers say, and a read of a port no card answers disturbs
// nothing, where a write (OutPort, to select a channel first) could reach another device. The
// relative entry points (RelInPort, ...) take a card the driver found for itself, which a
// card on jumpers is not.

// An entry point that is looked up but never called: nothing here fixes its signature.
using TDriverEntry = void (*)();
using TGetNumCards = std::int32_t (*)();
// Writes a line about card number cardIndex (from 0) into text, at most capacity bytes with
// its closing zero, and returns the line's length without it; less than 0 when there is no
// such card.
using TQueryCardInfo = std::int32_t (*)(std::int32_t cardIndex, char* text, std::int32_t capacity);
// Reads the 16-bit word at an absolute I/O port.
using TInPort = std::uint16_t (*)(std::uint32_t port);

// Each holds the address the last binding found, or null.
inline TGetNumCards GetNumCards = nullptr;
inline TQueryCardInfo QueryCardInfo = nullptr;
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
inline TInPort InPort = nullptr;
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

// The driver's line about card number cardIndex; empty without a QueryCardInfo entry point or
// for a card it does not know.
std::string CardInfo(std::int32_t cardIndex);

// The word at the port, or nothing without an InPort entry point.
std::optional<std::uint16_t> ReadPortWord(std::uint32_t port);
