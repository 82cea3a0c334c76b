#pragma once
// Counts the calls of the global operator new in this program, on every thread, and on request keeps where each
// call came from, to find what a frame allocates.
#include <cstdint>

namespace bench {

std::uint64_t Allocations();

// From now until PrintAllocationStacks, keeps the call stacks of the first allocations (without allocating).
void KeepAllocationStacks();
// Writes the stacks kept to standard error, one address a line ("program(+offset)" for addr2line), and stops
// keeping them.
void PrintAllocationStacks();

}  // namespace bench
