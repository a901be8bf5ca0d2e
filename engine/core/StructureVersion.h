#pragma once
// A count that moves on whenever the scene's structure may have changed: an object or
// component made or destroyed, an object activated, deactivated, re-parented or moved
// among its siblings, a component added, enabled or disabled. Caches built from the
// hierarchy compare it with the value they saw; moves of transforms are not counted
// (each transform's worldVersion tells those).
#include <cstdint>

namespace engine {

namespace detail {
inline uint64_t structureVersion = 1;
inline void StructureChanged() { ++structureVersion; }
}  // namespace detail

inline uint64_t StructureVersion() { return detail::structureVersion; }

}  // namespace engine
