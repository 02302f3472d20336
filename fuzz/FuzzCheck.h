#pragma once

#include <cstdio>
#include <cstdlib>

// A broken promise stops the fuzzer like a crash, which saves the input that broke it.
#define FUZZ_REQUIRE(condition)                                     \
    do {                                                            \
        if (!(condition)) {                                         \
            std::fprintf(stderr, "Broken: %s\n", #condition);      \
            std::abort();                                           \
        }                                                           \
    } while (false)
