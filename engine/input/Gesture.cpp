/*
 * Plays timed paths as touch events queued on an InputSystem. Start reserves a finger id and
 * queues the press, Update queues the moves and the final lift for the given time, and ReleaseAll
 * ends everything early. The caller supplies the times, so Start and Update must be given the same
 * clock.
 */
#include "engine/input/Gesture.h"

#include <algorithm>
#include <cmath>

#include "engine/input/InputSystem.h"

namespace engine::detail {

namespace {
// Slack for comparing times that were summed from frame lengths.
constexpr double kTimeSlack = 1e-9;
}  // namespace

// Takes the lowest free id from firstFinger_ up: with firstFinger_ 0 and ids 0 and 2 held, it
// returns 1.
int GestureRunner::AllocateFinger() {
    int id = firstFinger_;
    while (std::find(fingers_.begin(), fingers_.end(), id) != fingers_.end()) ++id;
    fingers_.push_back(id);
    return id;
}

void GestureRunner::FreeFinger(int finger) { std::erase(fingers_, finger); }

void GestureRunner::Start(double start, std::span<const Vec2> path, double seconds, InputSystem& input) {
    if (path.empty()) return;
    int finger = AllocateFinger();
    input.PushTouchDown(finger, path.front());
    if (seconds <= 0 && path.size() == 1) {
        input.PushTouchUp(finger);
        FreeFinger(finger);
        return;
    }
    Gesture& g = gestures_.emplace_back();
    g.finger = finger;
    if (!sparePaths_.empty()) {
        g.path = std::move(sparePaths_.back());
        sparePaths_.pop_back();
    }
    g.path.assign(path.begin(), path.end());
    g.start = start;
    g.seconds = std::max(0.0, seconds);
    g.last = g.path.front();
}

void GestureRunner::Update(double now, InputSystem& input) {
    for (Gesture& g : gestures_) {
        double f = g.seconds > 0 ? std::clamp((now - g.start) / g.seconds, 0.0, 1.0) : 1.0;
        bool done = now + kTimeSlack >= g.start + g.seconds;
        Vec2 p = done ? g.path.back() : PointAlong(g.path, f);
        if (p != g.last) {
            input.PushTouchMove(g.finger, p);
            g.last = p;
        }
        if (done) {
            input.PushTouchUp(g.finger);
            FreeFinger(g.finger);
            g.finger = -1;
            sparePaths_.push_back(std::move(g.path));
        }
    }
    // Removal waits for the loop to finish, since erasing inside it would invalidate the
    // iteration; finger -1 marks what to drop.
    std::erase_if(gestures_, [](const Gesture& g) { return g.finger < 0; });
}

void GestureRunner::ReleaseAll(InputSystem& input) {
    for (Gesture& g : gestures_) input.PushTouchUp(g.finger);
    // Gesture fingers are in this list too and were lifted above, so they are skipped to avoid a
    // second release.
    for (int f : fingers_) {
        bool inGesture = std::any_of(gestures_.begin(), gestures_.end(), [&](auto& g) { return g.finger == f; });
        if (!inGesture) input.PushTouchUp(f);
    }
    for (Gesture& g : gestures_) sparePaths_.push_back(std::move(g.path));
    gestures_.clear();
    fingers_.clear();
}

// Goes by length, not by point count: for (0,0), (10,0), (10,30) and fraction 0.5, total is 40 and
// want is 20; the first segment uses up 10, and the remaining 10 of 30 gives (10,10).
Vec2 GestureRunner::PointAlong(const std::vector<Vec2>& path, double fraction) {
    if (path.size() == 1) return path.front();
    double total = 0;
    for (size_t i = 1; i < path.size(); ++i) total += glm::distance(path[i - 1], path[i]);
    if (total <= 0) return path.back();
    double want = fraction * total;
    for (size_t i = 1; i < path.size(); ++i) {
        double len = glm::distance(path[i - 1], path[i]);
        if (want <= len && len > 0) return glm::mix(path[i - 1], path[i], float(want / len));
        want -= len;
    }
    return path.back();
}

}  // namespace engine::detail
