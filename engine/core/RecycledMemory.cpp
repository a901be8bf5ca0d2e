#include "engine/core/RecycledMemory.h"

#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#endif

namespace engine::detail {

namespace {
// The lists live outside the blocks, so a poisoned block is never touched.
class SizeClassPool {
public:
    void* Take(std::size_t size) {
        std::size_t c = ClassOf(size);
        if (c >= kClasses) return ::operator new(size);
        std::vector<void*>& kept = free_[c];
        if (kept.empty()) return ::operator new(c * kGrain);
        void* block = kept.back();
        kept.pop_back();
        ASAN_UNPOISON_MEMORY_REGION(block, c * kGrain);
        return block;
    }
    void Give(void* block, std::size_t size) noexcept {
        std::size_t c = ClassOf(size);
        if (c >= kClasses) {
            ::operator delete(block, size);
            return;
        }
        ASAN_POISON_MEMORY_REGION(block, c * kGrain);
        free_[c].push_back(block);
    }

private:
    static constexpr std::size_t kGrain = 64, kClasses = 33;
    // Size 0 shares the first class, so every block has room.
    static std::size_t ClassOf(std::size_t size) { return size ? (size + kGrain - 1) / kGrain : 1; }
    std::vector<void*> free_[kClasses];

public:
    // Room for a busy scene's worth of freed blocks, so the lists rarely grow in play.
    SizeClassPool() {
        for (std::vector<void*>& kept : free_) kept.reserve(256);
    }
};

// Never destroyed, so a block freed during static destruction still finds it.
SizeClassPool& Pool() {
    static SizeClassPool* pool = new SizeClassPool;
    return *pool;
}
}  // namespace

void* TakeRecycled(std::size_t size) { return Pool().Take(size); }

void GiveRecycled(void* block, std::size_t size) noexcept { Pool().Give(block, size); }

}  // namespace engine::detail
