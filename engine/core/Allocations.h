#pragma once
// A count of the process's heap allocations (operator new), for --stats and the
// benchmarks. It moves only in an executable linked with the object library
// engine_allocation_counter (funfair and the benchmarks are, except in sanitizer
// builds, whose own operator new checks that each delete matches its new); elsewhere
// it stays at zero.
#include <atomic>

namespace engine {

namespace detail {
extern std::atomic<long> allocationCount;
extern bool allocationsCounted;
}

// True when this executable counts its allocations.
inline bool AllocationsCounted() { return detail::allocationsCounted; }

inline long AllocationsSoFar() { return detail::allocationCount.load(std::memory_order_relaxed); }

}  // namespace engine
