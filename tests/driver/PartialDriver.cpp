// A driver library of an older make: a few entry points, and no GetNumCards among them.
extern "C" {
void QueryCardInfo() { }
void WDGPet() { }
void RelOutPortDWord() { }
}
