#pragma once
// Touch gestures played over frames, shared by the script player and the monkey: a
// gesture presses at the first point of its path, follows the path over its
// duration and lifts at the last point. Each gesture holds its own finger.
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class InputSystem;

namespace detail {

class GestureRunner {
public:
    // Fingers are numbered from firstFinger, so two runners can play at once.
    explicit GestureRunner(int firstFinger = 0) : firstFinger_(firstFinger) {}

    // Presses now at path[0] (a path of one point holds still). A gesture of one point
    // and no duration is a tap: pressed and released at once, which the input system
    // spreads over two frames. Later Update calls move it and lift it at
    // start + seconds (seconds from the gesture's start time, not from now).
    void Start(double start, std::span<const Vec2> path, double seconds, InputSystem& input);
    void Start(double start, std::initializer_list<Vec2> path, double seconds, InputSystem& input) {
        Start(start, std::span<const Vec2>(path.begin(), path.size()), seconds, input);
    }
    // Moves and lifts the gestures in progress; call it before starting new ones so a
    // gesture never moves in the call that pressed it.
    void Update(double now, InputSystem& input);
    // Lifts every gesture in progress and frees every finger.
    void ReleaseAll(InputSystem& input);
    bool Busy() const { return !gestures_.empty(); }

    // Fingers held outside gestures (a script's down ... up).
    int AllocateFinger();
    void FreeFinger(int finger);

private:
    struct Gesture {
        int finger = 0;
        std::vector<Vec2> path;
        double start = 0, seconds = 0;
        Vec2 last{0};  // the last position pushed
    };
    static Vec2 PointAlong(const std::vector<Vec2>& path, double fraction);

    int firstFinger_;
    std::vector<Gesture> gestures_;
    std::vector<std::vector<Vec2>> sparePaths_;  // finished gestures' buffers, for the next ones
    std::vector<int> fingers_;  // every finger held, gestures' included
};

}  // namespace detail
}  // namespace engine
