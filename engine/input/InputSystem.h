#pragma once
// The one place input arrives. The window's SDL events, the input-script player and
// the monkey all push raw events into the queue here; at the start of each frame
// (BeginFrame) the queue is sampled into that frame's state, which engine::Input reads.
//
// A press and its release queued within one frame are not merged away: sampling stops
// at the first event that would undo a change already made this frame (a release of a
// key or finger pressed this frame, a second press, a move after a press) and leaves
// it and everything after it for the next frame. So a tap is always seen as down in
// one frame and up in the next.
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/input/Input.h"

union SDL_Event;

namespace engine {

// One raw event, positions in screen pixels with the origin at the bottom left.
struct InputEvent {
    enum class Kind {
        TouchDown,    // a finger (or the left mouse button, finger 0) goes down at position
        TouchMove,    // a held finger moves to position
        TouchUp,      // a held finger is lifted
        TouchCancel,  // a held finger is taken away by the system (focus lost)
        Hover,        // the mouse moves with no button held (pointer position only)
        MouseButton,  // the right (1) or middle (2) mouse button; `down` says which way
        KeyChange,    // a key goes down or up; `down` says which way
        ReleaseAll,   // every held key goes up, every held touch is canceled
    };
    Kind kind = Kind::TouchDown;
    int finger = 0;      // touch kinds; mouse button index for MouseButton
    Vec2 position{0};    // touch kinds and Hover
    Key key = Key::None; // KeyChange
    bool down = false;   // MouseButton, KeyChange

    bool operator==(const InputEvent&) const = default;
};

class InputSystem final : public System {
public:
    InputSystem();
    ~InputSystem() override;

    std::string_view Name() const override { return "input"; }
    // Input is sampled before any other system's frame start reads it.
    int Order() const override { return -1000; }
    void BeginFrame() override;

    // ---- writing: the window, the script player and the monkey -----------------
    void Push(const InputEvent& e);
    void PushTouchDown(int finger, Vec2 position);
    void PushTouchMove(int finger, Vec2 position);
    void PushTouchUp(int finger);
    void PushTouchCancel(int finger);
    void PushHover(Vec2 position);
    // button 1 = right, 2 = middle; button 0 is the primary touch (use the touch calls).
    void PushMouseButton(int button, bool down);
    void PushKey(Key key, bool down);
    // Press and release: two frames, down then up.
    void PushKeyPress(Key key);
    // The device's back key, which reads as Escape (as a phone's back key does).
    void PushBack();
    // Lifts every held key and cancels every held touch (the window lost focus).
    void PushReleaseAll();
    // Events waiting for a later frame.
    std::span<const InputEvent> Pending() const { return queue_; }

    // Translates one SDL event. Window coordinates (logical points, origin top left)
    // become pixels (times pixelScale) with the origin at the bottom left. Finger
    // events (0..1 of the window) are scaled by the window's pixel size; the width is
    // Screen::width() unless given. Key repeats are ignored; Escape and the Android
    // back key (AC_BACK) are the back key. Mouse events that SDL made up from touches
    // (and the reverse) are dropped, so nothing counts twice.
    void HandleSdlEvent(const SDL_Event& e, int windowHeightPixels, float pixelScale);
    void HandleSdlEvent(const SDL_Event& e, int windowWidthPixels, int windowHeightPixels, float pixelScale);

    // ---- reading: this frame's state (engine::Input reads these) -----------------
    int touchCount() const { return int(touches_.size()); }
    // A touch by index, in the order the fingers went down; out of range gives an
    // inert touch (finger -1, phase Canceled).
    Touch GetTouch(int index) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButton(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vec2 pointerPosition() const { return pointer_; }
    bool GetKeyDown(Key key) const { return key_(key).down; }
    bool GetKey(Key key) const { return key_(key).held; }
    bool GetKeyUp(Key key) const { return key_(key).up; }
    bool anyKeyDown() const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButton(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;
    float GetAxis(std::string_view name) const;
    float GetAxisRaw(std::string_view name) const;
    bool BackPressed() const { return GetKeyDown(Key::Escape); }

    // Axis easing, units per second (3, 3 and snap unless changed).
    float axisSensitivity = 3;
    float axisGravity = 3;
    // Pressing the opposite way jumps to 0 first instead of easing through it.
    bool axisSnap = true;

    // The current runtime's input system, or null when there is none.
    static InputSystem* Current();

private:
    struct KeyState {
        bool held = false, down = false, up = false;
        bool changed = false;  // went down or up in this frame's sampling
    };
    struct TouchState {
        Touch touch;
        Vec2 previous{0};  // position at the start of the frame
        bool changed = false;  // began or ended in this frame's sampling
    };
    struct Axis {
        float value = 0;
        float raw = 0;
    };

    // Applies e to this frame's state; false when it must wait for the next frame.
    bool Apply(const InputEvent& e);
    bool ApplyTouch(const InputEvent& e);
    TouchState* FindTouch(int finger);
    void SetKey(Key key, bool down);
    void SetButton(int button, bool down);
    void StartFrameState();
    void FinishFrameState();
    // Eases the axes over the sampled frame once its length is known.
    void SettleAxes(float dt) const;
    void AdvanceAxesIfDue() const;
    const KeyState& key_(Key key) const;
    int AxisIndex(std::string_view name) const;
    void WarnUnknown(std::string_view what, std::string_view name) const;

    // Oldest first; a vector that keeps its buffer, so pushing input allocates nothing
    // once it has grown to the busiest frame's size.
    std::vector<InputEvent> queue_;
    KeyState keys_[int(Key::Count)];
    KeyState buttons_[3];  // pointer buttons; 0 follows the primary touch
    std::vector<TouchState> touches_;
    int primaryFinger_ = -1;  // the finger that drives the pointer, -1 = none
    Vec2 pointer_{0};

    mutable Axis axes_[2];  // Horizontal, Vertical
    int64_t sampledFrame_ = -1;
    mutable int64_t axesFrame_ = -1;  // the sampled frame the axes have been eased over
    mutable std::set<std::string, std::less<>> warned_;

    // SDL translation state, at queue time (ahead of the sampled frame).
    bool sdlMouseHeld_ = false;
    std::vector<std::pair<int64_t, int>> sdlFingers_;  // SDL finger id -> our finger id
};

}  // namespace engine
