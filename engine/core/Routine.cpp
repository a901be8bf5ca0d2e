#include "engine/core/Routine.h"

#include <exception>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#endif

namespace engine {

namespace {
// Freed routine frames, one list per 64-byte size class up to 2 KiB; bigger frames
// use the heap directly. Routines live on the main thread only. A kept frame is
// poisoned in sanitizer builds, so a use after its routine ended is still caught
// (the lists live outside the frames for that).
class FramePool {
public:
    void* Take(std::size_t size) {
        std::size_t c = ClassOf(size);
        if (c >= kClasses) return ::operator new(size);
        std::vector<void*>& kept = free_[c];
        if (kept.empty()) return ::operator new(c * kGrain);
        void* frame = kept.back();
        kept.pop_back();
        ASAN_UNPOISON_MEMORY_REGION(frame, c * kGrain);
        return frame;
    }
    void Give(void* frame, std::size_t size) {
        std::size_t c = ClassOf(size);
        if (c >= kClasses) {
            ::operator delete(frame, size);
            return;
        }
        ASAN_POISON_MEMORY_REGION(frame, c * kGrain);
        free_[c].push_back(frame);
    }

private:
    static constexpr std::size_t kGrain = 64, kClasses = 33;
    static std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }
    std::vector<void*> free_[kClasses];
};

// Never destroyed, so a frame freed during static destruction still finds it.
FramePool& Frames() {
    static FramePool* pool = new FramePool;
    return *pool;
}
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) { return Frames().Take(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept { Frames().Give(frame, size); }

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        LogError("routine stopped by an exception: {}", e.what());
    } catch (...) {
        Log::Error("routine stopped by an exception");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    // A routine never started (or never awaited) owns its frame.
    if (handle_) handle_.destroy();
}

bool Routine::await_suspend(Handle parent) { return Runtime::Current().StartChild(parent, Release()); }

namespace detail {
void SuspendRoutine(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> until) {
    Runtime::Current().Suspend(h, kind, seconds, std::move(until));
}
}  // namespace detail

}  // namespace engine
