/*
 * Storage for the allocation count and flag, starting at zero and false.
 */
#include "engine/core/Allocations.h"

namespace engine::detail {
std::atomic<long> allocationCount{0};
bool allocationsCounted = false;
}
