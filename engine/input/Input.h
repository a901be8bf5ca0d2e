#pragma once
// One frame's input, sampled once at the start of the frame from the window (SDL
// events) or from the script player and the monkey in headless runs. Touches have
// phases; the first touch also drives the pointer (position, primary button
// down/held/up); the mouse drives touch 0 on the desktop. Positions are pixels with
// the origin at the bottom left.
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0};
    // Movement since the last frame, pixels.
    Vec2 deltaPosition{0};
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

enum class Key {
    None, Space, Return, Escape, Backspace, Tab, Left, Right, Up, Down,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    LeftControl, RightControl, LeftShift, RightShift, Mouse0, Mouse1, Mouse2,
    Count
};

namespace Input {
// Touches this frame (the mouse counts as touch 0 while its left button is held).
int touchCount();
Touch GetTouch(int index);
// The pointer: button 0 is the primary (left button / first touch).
bool GetMouseButtonDown(int button);
bool GetMouseButton(int button);
bool GetMouseButtonUp(int button);
// Pointer position in pixels (z is 0).
Vec3 mousePosition();
bool GetKeyDown(Key key);
bool GetKey(Key key);
bool GetKeyUp(Key key);
bool anyKeyDown();
// Named buttons: "Jump", "Submit" (space, enter), "Cancel" (escape, the back key),
// "Fire1" (left button, left ctrl). Unknown names are logged once and read false.
bool GetButtonDown(std::string_view name);
bool GetButton(std::string_view name);
bool GetButtonUp(std::string_view name);
// Named axes: "Horizontal" (left/right, A/D), "Vertical" (down/up, S/W), -1..1.
// GetAxis eases towards the keys' value and is exactly 0 once released and settled;
// GetAxisRaw is -1, 0 or 1.
float GetAxis(std::string_view name);
float GetAxisRaw(std::string_view name);
// True in the frame the device's back key (Escape on the desktop) went down.
bool BackPressed();
}  // namespace Input

}  // namespace engine
