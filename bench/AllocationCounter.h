#pragma once
// Every benchmark program counts the allocations made through the global operator new, so
// a benchmark can show that a frame allocates nothing.
#include <cstddef>

namespace bench {
/// Allocations since the program started.
size_t Allocations();
}  // namespace bench
