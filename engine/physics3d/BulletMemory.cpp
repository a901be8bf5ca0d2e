#include "engine/physics3d/detail/BulletMemory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
#include <cstdint>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#endif

namespace engine::p3d::bullet_memory {

namespace {

// Every block starts with this header; what Bullet gets follows it. The header says
// which list the block returns to and, while the block is kept, links the list.
// A block bigger than any class, or more aligned than the header, comes from the heap
// alone and its header holds where that allocation began.
struct alignas(16) Header {
    void* link = nullptr;  // the next kept block, or the start of a lone heap block
    uint32_t sizeClass = 0;
};

constexpr size_t kGrain = 16;
constexpr uint32_t kClasses = kLargestKept / kGrain + 1;  // class c holds c * kGrain bytes
constexpr uint32_t kLone = kClasses;                      // not kept: back to the heap

// Kept blocks, one list per class; never destroyed, so Bullet objects freed during
// static destruction still find them. A kept block's payload is poisoned in sanitizer
// builds, so a use after free inside Bullet is still caught.
Header* kept[kClasses] = {};
long heapTakes = 0;

Header* HeaderOf(void* memory) { return static_cast<Header*>(memory) - 1; }

void* TakeFromHeap(size_t bytes) {
    ++heapTakes;
    return ::operator new(bytes);
}

#if defined(__SANITIZE_ADDRESS__)
// One block per heap allocation, so the sanitizer's guards sit between blocks.
constexpr size_t kRefillBytes = 0;
#else
// A class that runs dry takes this much from the heap at once, cut into blocks: a
// world that grows (a pool bringing out objects it has not used yet) adds tree nodes
// and proxies one by one, and would call the heap for each.
constexpr size_t kRefillBytes = 8 * 1024;
#endif

// Adds blocks of class c to its kept list, each poisoned as a freed one is. The memory
// is never given back: it stays on the list between uses.
void Refill(uint32_t c) {
    size_t blockBytes = sizeof(Header) + c * kGrain;
    size_t count = std::max<size_t>(1, kRefillBytes / blockBytes);
    char* run = static_cast<char*>(TakeFromHeap(blockBytes * count));
    for (size_t i = count; i-- > 0;) {
        Header* h = new (run + i * blockBytes) Header;
        h->sizeClass = c;
        ASAN_POISON_MEMORY_REGION(h + 1, c * kGrain);
        h->link = kept[c];
        kept[c] = h;
    }
}

}  // namespace

void* Allocate(size_t size, int alignment) {
    uint32_t c = uint32_t((size + kGrain - 1) / kGrain);
    if (size_t(alignment) > alignof(Header) || c >= kClasses) {
        size_t align = std::max(size_t(alignment), alignof(Header));
        char* start = static_cast<char*>(TakeFromHeap(sizeof(Header) + size + align));
        // operator new gives at least the header's alignment: step to the first
        // aligned payload with room for the header before it.
        auto address = reinterpret_cast<uintptr_t>(start + sizeof(Header));
        char* payload = start + sizeof(Header) + (align - address % align) % align;
        Header* h = HeaderOf(payload);
        h->link = start;
        h->sizeClass = kLone;
        return payload;
    }
    if (!kept[c]) Refill(c);
    Header* h = kept[c];
    kept[c] = static_cast<Header*>(h->link);
    ASAN_UNPOISON_MEMORY_REGION(h + 1, c * kGrain);
    return h + 1;
}

void Free(void* memory) {
    if (!memory) return;
    Header* h = HeaderOf(memory);
    if (h->sizeClass == kLone) {
        ::operator delete(h->link);
        return;
    }
    ASAN_POISON_MEMORY_REGION(memory, h->sizeClass * kGrain);
    h->link = kept[h->sizeClass];
    kept[h->sizeClass] = h;
}

long HeapBlocks() { return heapTakes; }

namespace {
// Bullet's unaligned allocations (rare) go straight through operator new, to be
// counted too.
void* AllocateUnaligned(size_t size) { return ::operator new(size); }
void FreeUnaligned(void* memory) { ::operator delete(memory); }
}  // namespace

bool Install() {
    btAlignedAllocSetCustomAligned(Allocate, Free);
    btAlignedAllocSetCustom(AllocateUnaligned, FreeUnaligned);
    return true;
}

}  // namespace engine::p3d::bullet_memory
