#pragma once
#include <cstdio>
#include <cstdlib>

// A broken property of a fuzz target: report it and abort, which the fuzzer
// and the replay both count as a crash.
#define FUZZ_CHECK(cond)                                                                  \
    do {                                                                                  \
        if (!(cond)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                                 \
        }                                                                                 \
    } while (0)
