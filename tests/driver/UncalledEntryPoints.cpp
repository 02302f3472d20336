// The entry points the program looks up but never calls; a complete driver has them all.
extern "C" {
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
