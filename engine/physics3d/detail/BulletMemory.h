#pragma once
// Internal to engine/physics3d: the memory Bullet allocates for itself (tree nodes,
// arrays, shapes). Bullet frees and makes again the nodes of its broadphase tree
// whenever an object moves out of its box or changes tree, so a steady scene with
// moving objects would call the heap every step. Freed blocks are kept by size and
// handed out again instead; what is taken from the heap goes through operator new,
// so the allocation count sees it.
#include <cstddef>

namespace engine::p3d::bullet_memory {

// Bullet's aligned allocation and free (btAlignedAllocSetCustomAligned's pair).
// Blocks up to kLargestKept bytes are kept for reuse once freed; larger ones go back to
// the heap. Main thread only, as the worlds are.
void* Allocate(size_t size, int alignment);
void Free(void* memory);

// Hands Bullet's allocations to the two above. Memory must go back to the allocator
// that gave it, so this runs before main (World.cpp), before Bullet makes anything.
bool Install();

// How many times blocks have been taken from the heap so far (outside sanitizer
// builds a size that runs dry takes several at once): still while a steady world
// steps, whatever it moves.
long HeapBlocks();

// Up to the arrays of the convex hull search run for every new shape size.
constexpr size_t kLargestKept = 64 * 1024;  // bytes of a block kept for reuse

}  // namespace engine::p3d::bullet_memory
