// A driver library of an older make: a few entry points, and no GetNumCards among them.
#include <cstdint>

extern "C" {
std::int32_t QueryCardInfo(std::int32_t, char*, std::int32_t) { return -1; }
void WDGPet() { }
void RelOutPortDWord() { }
}
