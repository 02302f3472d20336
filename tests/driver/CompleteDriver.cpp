// A driver library with every entry point; it knows three cards.
#include <cstdint>

extern "C" {
std::int32_t GetNumCards() { return 3; }
void QueryCardInfo() { }
void QueryBARBase() { }
void WaitForIRQ() { }
void COSWaitForIRQ() { }
void WDGHandleIRQ() { }
void AbortRequest() { }
void CloseCard() { }
void WDGInit() { }
void WDGSetTimeout() { }
void WDGSetResetDuration() { }
void WDGPet() { }
void WDGReadTemp() { }
void WDGReadStatus() { }
void WDGStart() { }
void WDGStop() { }
void EmergencyReboot() { }
void InPortB() { }
void OutPortB() { }
void InPort() { }
void OutPort() { }
void InPortL() { }
void OutPortL() { }
void InPortDWord() { }
void OutPortDWord() { }
void RelInPortB() { }
void RelOutPortB() { }
void RelInPort() { }
void RelOutPort() { }
void RelInPortL() { }
void RelOutPortL() { }
void RelInPortDWord() { }
void RelOutPortDWord() { }
}
