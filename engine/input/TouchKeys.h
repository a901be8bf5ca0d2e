#pragma once
// Keys that play touches, so a touch game can be played from a keyboard (and a
// script's `key` lines) with no change to the code that reads taps, the pointer and
// touches. A touch game declares it once, in its scene:
//
//   auto* keys = CreateObject("TouchKeys")->AddComponent<TouchKeys>();
//   keys->arrows = TouchKeys::Arrows::Swipe;     // Space still taps the centre
//
// The touches go into the input system's queue, where the window and the script
// player write, so the frame after a key goes down sees the touch begin. A scene
// without it gets no touches from keys. Timing is real time, so it plays in a
// paused game too.
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/Gesture.h"
#include "engine/input/Input.h"

namespace engine {

class TouchKeys final : public Component {
public:
    // A key that taps at a point of the screen (viewport units, 0..1 from the bottom left).
    struct Tap {
        Key key = Key::Space;
        Vec2 point{0.5f, 0.5f};
    };
    enum class Arrows {
        None,   // the arrow keys play no touch
        Swipe,  // an arrow pressed swipes that way from arrowOrigin
        Drag,   // arrows held drag one held touch from arrowOrigin
    };

    // Space taps the centre unless the scene says otherwise.
    std::vector<Tap> taps{Tap{}};
    Arrows arrows = Arrows::None;
    // Where swipes and drags start, viewport units.
    Vec2 arrowOrigin{0.5f, 0.5f};
    // A swipe's length, in screen heights, and how long it takes, seconds.
    float swipeLength = 0.2f;
    float swipeSeconds = 0.12f;
    // A drag's speed, screen heights per second; it stops at the screen's edge.
    float dragSpeed = 0.6f;

    void Update() override;
    void OnDisable() override;

private:
    void StartSwipes(double now);
    void MoveDrag();
    Vec2 ToPixels(Vec2 viewport) const;

    // Its fingers are numbered apart from the mouse's, the device's and a script's.
    detail::GestureRunner gestures_{20};
    int dragFinger_ = -1;
    Vec2 dragPosition_{0};
};

}  // namespace engine
