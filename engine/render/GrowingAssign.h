#pragma once
// Internal: assign(count, value) for a buffer kept from frame to frame. A plain assign
// past the capacity allocates exactly count, so a list that grows by a few items a
// frame allocates every few frames; this grows the capacity by doubling, as push_back
// does, so a growing list settles after a few steps.
#include <algorithm>
#include <vector>

namespace engine::detail {

template <class T>
void AssignGrowing(std::vector<T>& buffer, size_t count, const T& value) {
    if (count > buffer.capacity()) buffer.reserve(std::max(count, 2 * buffer.capacity()));
    buffer.assign(count, value);
}

}  // namespace engine::detail
