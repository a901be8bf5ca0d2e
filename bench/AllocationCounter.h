#pragma once
// The allocation count of a benchmark linked with engine_allocation_counter, so a
// steady frame can be shown to make none.
#include "engine/core/Allocations.h"

inline long Allocations() { return engine::AllocationsSoFar(); }
