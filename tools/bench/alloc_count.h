#pragma once
// Counts the calls of the global operator new in this program, on every thread.
#include <cstdint>

namespace bench {

std::uint64_t Allocations();

}  // namespace bench
