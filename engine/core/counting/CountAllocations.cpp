// Replaces the global operator new so that engine::AllocationsSoFar() counts every
// allocation. Linked into an executable as the object library
// engine_allocation_counter; a source file of its own, so no caller sees new and
// free side by side.
#include <cstdlib>
#include <new>

#include "engine/core/Allocations.h"

namespace {
// Set before main, so every reader sees it.
[[maybe_unused]] const bool counting = (engine::detail::allocationsCounted = true);
}

void* operator new(std::size_t n) {
    engine::detail::allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
