/*
 * Turns a seeded stream of numbers into gestures on the screen. Each Update moves the gesture in
 * progress first, then starts another once the runner is idle and the pause is over. StartGesture
 * picks the kind, draws its points and duration, and sets the next start time. The draws all
 * advance one state, so adding, dropping or reordering one changes the gestures that follow for a
 * given seed.
 */
#include "engine/input/Monkey.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

namespace engine {

Monkey::Monkey(uint64_t seed) : seed_(seed), state_(seed) { LogMessage("monkey: seed {}", seed); }

// splitmix64: small, fast and the same on every platform (the standard
// distributions are not).
uint64_t Monkey::NextBits() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The top 53 bits fit a double exactly, and scaling by 2^-53 brings them into [0, 1).
double Monkey::Uniform(double lo, double hi) { return lo + (hi - lo) * double(NextBits() >> 11) * 0x1.0p-53; }

Vec2 Monkey::RandomPoint() {
    // Pixel centres of the screen as it is now: the window may have been resized.
    double w = std::max(1, Screen::width()), h = std::max(1, Screen::height());
    // A width of 1080 gives whole numbers 0 to 1079, so x runs from 0.5 to 1079.5.
    return Vec2(float(std::floor(Uniform(0, w)) + 0.5), float(std::floor(Uniform(0, h)) + 0.5));
}

void Monkey::Update(double now, InputSystem& input) {
    gestures_.Update(now, input);
    if (nextStart_ < 0) nextStart_ = now;
    if (!gestures_.Busy() && now >= nextStart_) StartGesture(now, input);
}

void Monkey::StartGesture(double now, InputSystem& input) {
    double seconds = 0;
    int roll = int(NextBits() % 100);
    // Each failed test takes its share off roll before the next one: 58 is no tap and becomes 18,
    // is no hold and becomes 2, which makes a drag.
    if (roll < kTapPercent) {
        gestures_.Start(now, {RandomPoint()}, 0, input);
        ++counts_.taps;
    } else if ((roll -= kTapPercent) < kHoldPercent) {
        seconds = Uniform(0.2, 1.5);
        gestures_.Start(now, {RandomPoint()}, seconds, input);
        ++counts_.holds;
    } else if ((roll -= kHoldPercent) < kDragPercent) {
        // A slow wander through a few points.
        Vec2 path[4] = {RandomPoint()};
        int turns = 1 + int(NextBits() % 3);
        for (int i = 0; i < turns; ++i) path[1 + i] = RandomPoint();
        seconds = Uniform(0.4, 1.5);
        gestures_.Start(now, std::span<const Vec2>(path, size_t(1 + turns)), seconds, input);
        ++counts_.drags;
    } else if ((roll -= kDragPercent) < kSwipePercent) {
        // A quick straight flick, kept on the screen.
        Vec2 from = RandomPoint();
        double angle = Uniform(0, 2 * Mathf::PI), length = Uniform(150, 900);
        Vec2 to = from + Vec2(float(std::cos(angle) * length), float(std::sin(angle) * length));
        to.x = std::clamp(to.x, 0.5f, std::max(0.5f, float(Screen::width()) - 0.5f));
        to.y = std::clamp(to.y, 0.5f, std::max(0.5f, float(Screen::height()) - 0.5f));
        seconds = Uniform(0.05, 0.3);
        gestures_.Start(now, {from, to}, seconds, input);
        ++counts_.swipes;
    } else {
        input.PushBack();
        ++counts_.backs;
    }
    // The pause counts from the planned end of the gesture, not from its start.
    nextStart_ = now + seconds + Uniform(0.05, 0.4);
}

void Monkey::Release(InputSystem& input) {
    gestures_.ReleaseAll(input);
    nextStart_ = -1;
}

}  // namespace engine
