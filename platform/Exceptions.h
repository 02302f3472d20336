#pragma once

#include <stdexcept>

// The class library's error for a resource the system has run out of, such as timers.
class EOutOfResources : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Its standard text when no timer can be started.
inline constexpr const char* SNoTimers = "Not enough timers available";
