#pragma once
// The fuzz targets' test of a promise: when it does not hold, the input has found a fault, which is reported
// and ends the program, as a sanitizer report does.
#include <cstdio>
#include <cstdlib>

namespace fuzzing {

inline void Expect(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "fuzz target: broken promise: %s\n", promise);
    std::abort();
}

}  // namespace fuzzing
