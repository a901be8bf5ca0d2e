/*
 * Joins the coroutine type to the scheduler: frames come from the recycled memory pool, and waits
 * and awaited children are passed to the current Runtime. A Routine owns its frame until Release
 * hands the handle over, after which the Runtime must destroy it.
 */
#include "engine/core/Routine.h"

#include <exception>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/RecycledMemory.h"
#include "engine/core/Runtime.h"

namespace engine {

void* Routine::promise_type::operator new(std::size_t size) { return detail::TakeRecycled(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept { detail::GiveRecycled(frame, size); }

// Logs and swallows the exception, so the coroutine still reaches its final suspend and
// Runtime::Resume finishes it like one that ended normally.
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
