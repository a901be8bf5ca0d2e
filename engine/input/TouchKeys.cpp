/*
 * Watches keys and plays touches for them through the shared input queue. Update advances the
 * running gestures first, then starts taps for keys pressed this frame and hands the arrows to a
 * swipe or a drag. A swipe runs on its own once started, while a drag is steered frame by frame
 * through one finger kept between calls.
 */
#include "engine/input/TouchKeys.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {

struct ArrowKey {
    Key key;
    Vec2 direction;
};
constexpr ArrowKey kArrowKeys[] = {
    {Key::Left, {-1, 0}},
    {Key::Right, {1, 0}},
    {Key::Up, {0, 1}},
    {Key::Down, {0, -1}},
};

}  // namespace

Vec2 TouchKeys::ToPixels(Vec2 viewport) const { return viewport * Vec2(Screen::width(), Screen::height()); }

void TouchKeys::Update() {
    InputSystem* input = InputSystem::Current();
    if (!input) return;
    double now = Time::UnscaledTime();
    gestures_.Update(now, *input);
    for (const Tap& tap : taps)
        if (input->GetKeyDown(tap.key)) gestures_.Start(now, {ToPixels(tap.point)}, 0, *input);
    if (arrows == Arrows::Swipe) StartSwipes(now);
    if (arrows == Arrows::Drag) MoveDrag();
}

void TouchKeys::StartSwipes(double now) {
    InputSystem& input = *InputSystem::Current();
    Vec2 from = ToPixels(arrowOrigin);
    // Both axes scale by the screen height, so swipes are equally long in all four directions: 0.2
    // of 1000 pixels is 200.
    for (const ArrowKey& arrow : kArrowKeys)
        if (input.GetKeyDown(arrow.key))
            gestures_.Start(now, {from, from + arrow.direction * (swipeLength * Screen::height())}, swipeSeconds, input);
}

void TouchKeys::MoveDrag() {
    InputSystem& input = *InputSystem::Current();
    Vec2 direction{0};
    for (const ArrowKey& arrow : kArrowKeys)
        if (input.GetKey(arrow.key)) direction += arrow.direction;
    // Opposite arrows cancel out, so holding Left and Right together lifts the touch as if no
    // arrow were down.
    if (direction == Vec2(0)) {
        if (dragFinger_ >= 0) {
            input.PushTouchUp(dragFinger_);
            gestures_.FreeFinger(dragFinger_);
            dragFinger_ = -1;
        }
        return;
    }
    if (dragFinger_ < 0) {
        // Pressed now; it moves from the next frame, once the press has been seen.
        dragFinger_ = gestures_.AllocateFinger();
        dragPosition_ = ToPixels(arrowOrigin);
        input.PushTouchDown(dragFinger_, dragPosition_);
        return;
    }
    // Normalizing keeps diagonals at the same speed; the zero direction has already returned, so
    // there is no division by zero.
    Vec2 step = glm::normalize(direction) * (dragSpeed * Screen::height() * Time::UnscaledDeltaTime());
    Vec2 moved = glm::clamp(dragPosition_ + step, Vec2(0), Vec2(Screen::width(), Screen::height()));
    // Against the screen edge the clamp undoes the step, and no move is pushed.
    if (moved == dragPosition_) return;
    dragPosition_ = moved;
    input.PushTouchMove(dragFinger_, dragPosition_);
}

void TouchKeys::OnDisable() {
    InputSystem* input = InputSystem::Current();
    if (!input) return;
    // Lifts what it holds, so no touch is left down when its scene goes.
    gestures_.ReleaseAll(*input);
    dragFinger_ = -1;
}

}  // namespace engine
