#pragma once
// The monkey: a seeded stream of random taps, holds, drags, swipes and (rarely) back
// keys, anywhere on the screen, pushed into the input system over frames. The same
// seed and the same frame times give the same input, so a crash it finds replays.
// It draws from its own generator, never from engine::Random, so the games'
// randomness is the same with or without it.
#include <cstdint>

#include "engine/input/Gesture.h"

namespace engine {

class InputSystem;

class Monkey {
public:
    // Logs "monkey: seed N".
    explicit Monkey(uint64_t seed);

    // Once per frame, before the frame samples input; now is seconds of run time.
    // Starts one gesture at a time, with a short pause between them.
    void Update(double now, InputSystem& input);
    // Lifts whatever it holds (before the app moves on to another scene or stops).
    void Release(InputSystem& input);

    uint64_t seed() const { return seed_; }

    // What it has done so far.
    struct Counts {
        int taps = 0, holds = 0, drags = 0, swipes = 0, backs = 0;
        int total() const { return taps + holds + drags + swipes + backs; }
    };
    const Counts& counts() const { return counts_; }

    // How often each gesture is chosen, percent; the rest (2%) are back keys.
    static constexpr int kTapPercent = 40, kHoldPercent = 16, kDragPercent = 20, kSwipePercent = 22;

private:
    uint64_t NextBits();
    double Uniform(double lo, double hi);  // [lo, hi)
    Vec2 RandomPoint();
    void StartGesture(double now, InputSystem& input);

    uint64_t seed_, state_;
    double nextStart_ = -1;  // when the next gesture may start; -1 = at the first Update
    detail::GestureRunner gestures_;
    Counts counts_;
};

}  // namespace engine
