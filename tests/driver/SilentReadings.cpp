// Cards the driver lists that answer no read: every port reads with every bit set.
#include <cstdint>

extern "C" std::uint16_t InPort(std::uint32_t)
{
    return 0xFFFF;
}
