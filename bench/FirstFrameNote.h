#pragma once

#include <cstdint>

// What the settle probe writes to QX_FIRST_FRAME_FD once the main window's first frame has
// been handed to the platform: the moment, in nanoseconds of CLOCK_MONOTONIC, and the
// process's peak resident memory until then, in KiB.
struct FirstFrameNote {
    std::int64_t monotonicNs;
    std::int64_t peakKiB;
};
