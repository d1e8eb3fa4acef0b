#pragma once
// Counts calls of the global operator new in this executable (replaced in AllocationCounter.cpp),
// so a benchmark can report the heap allocations of its steady state.
#include <cstdint>

namespace derrape::bench {

std::uint64_t AllocationCount();

}  // namespace derrape::bench
