#pragma once

#include <cstdio>
#include <cstdlib>

// A broken invariant ends the run the way libFuzzer records a finding.
#define FUZZ_CHECK(condition, ...)                                                                 \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "FUZZ CHECK FAILED: %s (%s:%d): ", #condition, __FILE__,         \
                         __LINE__);                                                                \
            std::fprintf(stderr, __VA_ARGS__);                                                     \
            std::fputc('\n', stderr);                                                              \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
