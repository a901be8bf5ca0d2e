#pragma once
// Routines: C++20 coroutines owned by a component.
//
//   engine::Routine CRRestartGame(float delay) {
//       co_await engine::WaitForSeconds(delay);
//       engine::SceneManager::LoadScene(...);
//   }
//   StartRoutine(CRRestartGame(0.2f));
//
// Starting a routine runs it at once up to its first wait. A routine ends with its
// last statement, when stopped, or when its object is deactivated or destroyed
// (not when only its component is disabled). Waits on game time freeze while the
// time scale is 0; waits on real time do not. A routine never resumes in the frame
// it waited in, except for end-of-frame and physics-step waits registered earlier in
// that frame.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {

namespace detail {
struct RoutineRecord;
}

class Routine {
public:
    struct promise_type {
        detail::RoutineRecord* record = nullptr;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        // Frames come from a pool that keeps freed frames for the next routine of
        // about the same size, so a routine started per wait allocates nothing once
        // the pool has warmed up.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    // Taken by the scheduler when the routine starts.
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    // `co_await Child()` inside a routine runs Child as part of the same routine
    // and resumes when it ends.
    bool await_ready() const noexcept { return !handle_; }
    // False when the child ended at once, so the parent goes straight on.
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Names a running routine, for StopRoutine. Zero names none.
struct RoutineId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
};

namespace detail {
enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, PhysicsStep, Until, Child };
void SuspendRoutine(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> until = {});

template <WaitKind K>
struct SimpleWait {
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { SuspendRoutine(h, K, seconds); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits this many seconds of scaled game time (frozen at time scale 0).
struct WaitForSeconds : detail::SimpleWait<detail::WaitKind::GameSeconds> {
    explicit WaitForSeconds(double s) { seconds = s; }
};
// Waits this many seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime : detail::SimpleWait<detail::WaitKind::RealSeconds> {
    explicit WaitForSecondsRealtime(double s) { seconds = s; }
};
// Waits for the next frame's routine step.
struct NextFrame : detail::SimpleWait<detail::WaitKind::NextFrame> {};
// Waits until this frame has been drawn.
struct WaitForEndOfFrame : detail::SimpleWait<detail::WaitKind::EndOfFrame> {};
// Waits for the next physics step (after its contact callbacks).
struct WaitForFixedUpdate : detail::SimpleWait<detail::WaitKind::PhysicsStep> {};

// Waits, checking once per frame, until the condition holds.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const { detail::SuspendRoutine(h, detail::WaitKind::Until, 0, condition); }
    void await_resume() const noexcept {}
};
// Waits, checking once per frame, while the condition holds.
struct WaitWhile {
    std::function<bool()> condition;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const {
        auto c = condition;
        detail::SuspendRoutine(h, detail::WaitKind::Until, 0, [c] { return !c(); });
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
