#pragma once
// Freed blocks kept for reuse, one list per 64-byte size class up to 2 KiB; bigger
// blocks use the heap directly. Scene objects, components and routine frames come
// from here, so a scene that spawns and destroys the same things every few frames
// takes nothing from the heap once warmed up. Main thread only. A kept block is
// poisoned in sanitizer builds, so a use after free is still caught.
#include <cstddef>

namespace engine::detail {

// A block of at least size bytes, aligned as operator new aligns.
void* TakeRecycled(std::size_t size);
// Returns a block from TakeRecycled with the size it was asked with.
void GiveRecycled(void* block, std::size_t size) noexcept;

}  // namespace engine::detail
