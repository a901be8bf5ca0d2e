/*
 * Collects raw input events and turns them, once per BeginFrame, into the state that readers see
 * for that frame. BeginFrame clears the last frame's edges, applies queued events in order until
 * Apply refuses one, then derives touch deltas, mouse keys and raw axes. The changed flags drive
 * those refusals, so a key, button or finger gets at most one press or release per frame. Eased
 * axis values are computed later, on the first read or at the next BeginFrame. The functions in
 * namespace Input forward to the current runtime's system.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
constexpr int kHorizontal = 0, kVertical = 1;
// Must match the size of buttons_ and the run Mouse0 to Mouse2 in Key, which FinishFrameState
// indexes by offset.
constexpr int kMouseButtons = 3;

bool IsMouseKey(Key k) { return k == Key::Mouse0 || k == Key::Mouse1 || k == Key::Mouse2; }
bool Ended(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }

// The keys behind each named button.
struct NamedButton {
    std::string_view name;
    Key keys[2];
};
constexpr NamedButton kButtons[] = {
    {"Jump", {Key::Space, Key::Return}},
    {"Submit", {Key::Space, Key::Return}},
    {"Cancel", {Key::Escape, Key::None}},
    {"Fire1", {Key::Mouse0, Key::LeftControl}},
};
const NamedButton* FindButton(std::string_view name) {
    for (auto& b : kButtons)
        if (b.name == name) return &b;
    return nullptr;
}
}  // namespace

InputSystem::InputSystem() = default;
InputSystem::~InputSystem() = default;

// Looks the system up again on each call, so the result follows a change of runtime. The cast
// gives null for a system of another type, so callers have to check.
InputSystem* InputSystem::Current() {
    if (!Runtime::Exists()) return nullptr;
    return dynamic_cast<InputSystem*>(Runtime::Current().GetSystem("input"));
}

// ---- writing -----------------------------------------------------------------

void InputSystem::Push(const InputEvent& e) { queue_.push_back(e); }

void InputSystem::PushTouchDown(int finger, Vec2 position) {
    Push({.kind = InputEvent::Kind::TouchDown, .finger = finger, .position = position});
}
void InputSystem::PushTouchMove(int finger, Vec2 position) {
    Push({.kind = InputEvent::Kind::TouchMove, .finger = finger, .position = position});
}
void InputSystem::PushTouchUp(int finger) { Push({.kind = InputEvent::Kind::TouchUp, .finger = finger}); }
void InputSystem::PushTouchCancel(int finger) { Push({.kind = InputEvent::Kind::TouchCancel, .finger = finger}); }
void InputSystem::PushHover(Vec2 position) { Push({.kind = InputEvent::Kind::Hover, .position = position}); }
// The button index travels in the finger field. Apply discards index 0, because buttons_[0] is set
// through the primary touch.
void InputSystem::PushMouseButton(int button, bool down) {
    Push({.kind = InputEvent::Kind::MouseButton, .finger = button, .down = down});
}
void InputSystem::PushKey(Key key, bool down) { Push({.kind = InputEvent::Kind::KeyChange, .key = key, .down = down}); }
// Queues both edges and leaves it to Apply to refuse the release in the frame that took the press.
// If the key is already held, the press changes nothing and the release can apply in that same
// frame.
void InputSystem::PushKeyPress(Key key) {
    PushKey(key, true);
    PushKey(key, false);
}
void InputSystem::PushBack() { PushKeyPress(Key::Escape); }
void InputSystem::PushReleaseAll() { Push({.kind = InputEvent::Kind::ReleaseAll}); }

// ---- sampling ----------------------------------------------------------------

void InputSystem::BeginFrame() {
    // The clock still holds the length of the frame that was sampled last.
    AdvanceAxesIfDue();

    StartFrameState();
    size_t applied = 0;
    while (applied < queue_.size() && Apply(queue_[applied])) ++applied;
    // Removes just the applied prefix. The refused event stays at the head, so nothing queued
    // after it can overtake it.
    queue_.erase(queue_.begin(), queue_.begin() + std::ptrdiff_t(applied));
    FinishFrameState();

    // A new number here tells AdvanceAxesIfDue that another easing step is due. Without a runtime
    // the count is kept locally so that it still changes.
    sampledFrame_ = Runtime::Exists() ? Time::FrameCount() : sampledFrame_ + 1;
    auto pressed = [&](Key a, Key b) { return keys_[int(a)].held || keys_[int(b)].held; };
    // Opposite keys cancel: Right and A held together give 1 - 1 = 0. Raw is replaced after the
    // easing at the top, which still needs the value from the previous sample.
    axes_[kHorizontal].raw = float(pressed(Key::Right, Key::D)) - float(pressed(Key::Left, Key::A));
    axes_[kVertical].raw = float(pressed(Key::Up, Key::W)) - float(pressed(Key::Down, Key::S));
}

void InputSystem::StartFrameState() {
    for (auto& k : keys_) k.down = k.up = k.changed = false;
    for (auto& b : buttons_) b.down = b.up = b.changed = false;
    // A touch that ended stays readable for the frame it ended in and is dropped here, at the
    // start of the next.
    std::erase_if(touches_, [](const TouchState& t) { return Ended(t.touch); });
    for (auto& t : touches_) {
        t.previous = t.touch.position;
        t.touch.phase = TouchPhase::Stationary;
        t.touch.deltaPosition = Vec2(0);
        t.changed = false;
    }
}

void InputSystem::FinishFrameState() {
    for (auto& t : touches_) {
        t.touch.deltaPosition = t.touch.position - t.previous;
        // A touch that ended this frame keeps that phase even if it also moved; its delta still
        // shows the movement.
        if (!t.changed) t.touch.phase = t.touch.deltaPosition != Vec2(0) ? TouchPhase::Moved : TouchPhase::Stationary;
    }
    // Mouse0..2 read as keys too (Fire1 is "left button or left ctrl").
    for (int b = 0; b < kMouseButtons; ++b) {
        KeyState& k = keys_[int(Key::Mouse0) + b];
        k.held = buttons_[b].held;
        k.down = buttons_[b].down;
        k.up = buttons_[b].up;
    }
}

// True means the event is used up, which includes ignored ones: an invalid or redundant event must
// not hold up the queue. That is why the button and key cases compare held before they test
// changed.
bool InputSystem::Apply(const InputEvent& e) {
    using K = InputEvent::Kind;
    switch (e.kind) {
        case K::TouchDown:
        case K::TouchMove:
        case K::TouchUp:
        case K::TouchCancel:
            return ApplyTouch(e);
        case K::Hover:
            // After a press or release this frame, the pointer keeps where that happened.
            if (buttons_[0].changed) return false;
            // While a finger drives the pointer, a hover is consumed without effect.
            if (primaryFinger_ < 0) pointer_ = e.position;
            return true;
        case K::MouseButton:
            if (e.finger < 1 || e.finger >= kMouseButtons) return true;
            if (buttons_[e.finger].held == e.down) return true;
            if (buttons_[e.finger].changed) return false;
            SetButton(e.finger, e.down);
            return true;
        case K::KeyChange: {
            if (e.key <= Key::None || e.key >= Key::Count || IsMouseKey(e.key)) return true;
            KeyState& k = keys_[int(e.key)];
            if (k.held == e.down) return true;
            // Space down, up, down queued together on a released key take three frames, as each
            // event after the first meets a key already changed in that frame.
            if (k.changed) return false;
            SetKey(e.key, e.down);
            return true;
        }
        case K::ReleaseAll: {
            // Waits for a frame in which nothing has changed yet, so a press sampled just before
            // is seen as held first. Past these checks the touches left are held ones, since an
            // ended one has changed set.
            for (auto& k : keys_)
                if (k.changed) return false;
            for (auto& b : buttons_)
                if (b.changed) return false;
            for (auto& t : touches_)
                if (t.changed) return false;
            // Mouse keys are skipped because they are copies of buttons_, which is released below.
            for (int k = 1; k < int(Key::Count); ++k)
                if (!IsMouseKey(Key(k)) && keys_[k].held) SetKey(Key(k), false);
            for (int b = 1; b < kMouseButtons; ++b)
                if (buttons_[b].held) SetButton(b, false);
            for (auto& t : touches_) {
                t.touch.phase = TouchPhase::Canceled;
                t.changed = true;
            }
            // Button 0 goes up together with the finger that held it. The canceled touches stay in
            // touches_ until the next StartFrameState.
            if (primaryFinger_ >= 0) SetButton(0, false);
            primaryFinger_ = -1;
            return true;
        }
    }
    return true;
}

bool InputSystem::ApplyTouch(const InputEvent& e) {
    using K = InputEvent::Kind;
    TouchState* t = FindTouch(e.finger);
    if (e.kind == K::TouchDown) {
        if (t && !Ended(t->touch)) {
            if (t->changed) return false;
            // A second press of a held finger: treat it as a move there.
            t->touch.position = e.position;
            if (primaryFinger_ == e.finger) pointer_ = e.position;
            return true;
        }
        if (t) return false;  // it ended this frame; the new press waits for the next
        // A finger becomes primary only by being pressed while no other is. With 1 as primary and
        // 2 also held, lifting 1 does not promote 2; the pointer waits for a new press.
        bool becomesPrimary = primaryFinger_ < 0;
        // Button 0 was released earlier in this frame, and pressing it again now would put both
        // edges in one frame.
        if (becomesPrimary && buttons_[0].changed) return false;
        TouchState& n = touches_.emplace_back();
        n.touch.fingerId = e.finger;
        // Starting previous at the press position makes the first delta 0.
        n.touch.position = n.previous = e.position;
        n.touch.phase = TouchPhase::Began;
        n.changed = true;
        if (becomesPrimary) {
            primaryFinger_ = e.finger;
            pointer_ = e.position;
            SetButton(0, true);
        }
        return true;
    }
    if (!t || Ended(t->touch)) return true;  // nothing held: a stray event
    // A finger that went down this frame keeps its press position until the next.
    if (t->changed) return false;
    if (e.kind == K::TouchMove) {
        // Several moves in a frame collapse into the last: from x 100, moves to 110 and 130 give a
        // delta of 30, because previous stays at the frame's start.
        t->touch.position = e.position;
        if (primaryFinger_ == e.finger) pointer_ = e.position;
        return true;
    }
    t->touch.phase = e.kind == K::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
    t->changed = true;
    // The pointer is left where the finger lifted, so readers can still see where the release
    // happened.
    if (primaryFinger_ == e.finger) {
        primaryFinger_ = -1;
        SetButton(0, false);
    }
    return true;
}

// Finds ended touches too, until the next frame removes them; ApplyTouch relies on this to hold
// back a new press with the same id. The pointer is good until touches_ next grows or shrinks.
InputSystem::TouchState* InputSystem::FindTouch(int finger) {
    for (auto& t : touches_)
        if (t.touch.fingerId == finger) return &t;
    return nullptr;
}

// Callers make sure that held differs from down and that changed is clear, which keeps down and up
// from both being set in one frame. SetButton relies on the same.
void InputSystem::SetKey(Key key, bool down) {
    KeyState& k = keys_[int(key)];
    k.held = down;
    (down ? k.down : k.up) = true;
    k.changed = true;
}

void InputSystem::SetButton(int button, bool down) {
    KeyState& b = buttons_[button];
    b.held = down;
    (down ? b.down : b.up) = true;
    b.changed = true;
}

// ---- axes --------------------------------------------------------------------

void InputSystem::AdvanceAxesIfDue() const {
    // Does nothing before the first sample or when this sample was already eased, so repeated
    // reads in a frame give the same value.
    if (sampledFrame_ < 0 || axesFrame_ == sampledFrame_) return;
    // The unscaled frame time, not the fixed step, whatever phase of the frame reads it;
    // axes keep working while the game is paused.
    float dt = Runtime::Exists() ? Runtime::Current().clock.unscaledDeltaTime : 0.0f;
    SettleAxes(dt);
    axesFrame_ = sampledFrame_;
}

void InputSystem::SettleAxes(float dt) const {
    for (Axis& a : axes_) {
        if (a.raw == 0) {
            a.value = Mathf::MoveTowards(a.value, 0, axisGravity * dt);
            continue;
        }
        // With value 0.6, raw -1, sensitivity 3 and dt 0.1, snapping restarts from 0 and gives
        // -0.3; without it the value would be 0.3.
        if (axisSnap && a.value != 0 && (a.value > 0) != (a.raw > 0)) a.value = 0;
        a.value = Mathf::MoveTowards(a.value, a.raw, axisSensitivity * dt);
    }
}

int InputSystem::AxisIndex(std::string_view name) const {
    if (name == "Horizontal") return kHorizontal;
    if (name == "Vertical") return kVertical;
    WarnUnknown("axis", name);
    return -1;
}

float InputSystem::GetAxis(std::string_view name) const {
    int i = AxisIndex(name);
    if (i < 0) return 0;
    // Has to come before the read, or the value would be the one from the previous sample.
    AdvanceAxesIfDue();
    return axes_[i].value;
}

float InputSystem::GetAxisRaw(std::string_view name) const {
    int i = AxisIndex(name);
    return i < 0 ? 0 : axes_[i].raw;
}

// ---- reading -----------------------------------------------------------------

Touch InputSystem::GetTouch(int index) const {
    if (index < 0 || index >= int(touches_.size())) {
        Touch none;
        none.fingerId = -1;
        none.phase = TouchPhase::Canceled;
        return none;
    }
    return touches_[index].touch;
}

bool InputSystem::GetMouseButtonDown(int button) const {
    // An index outside 0..2 reads as false instead of running past buttons_.
    return button >= 0 && button < kMouseButtons && buttons_[button].down;
}
bool InputSystem::GetMouseButton(int button) const {
    return button >= 0 && button < kMouseButtons && buttons_[button].held;
}
bool InputSystem::GetMouseButtonUp(int button) const {
    return button >= 0 && button < kMouseButtons && buttons_[button].up;
}

// None and out-of-range keys share one released state, which lets a NamedButton leave its second
// slot as None. It is static, so the returned reference stays valid.
const InputSystem::KeyState& InputSystem::key_(Key key) const {
    static const KeyState none;
    if (key <= Key::None || key >= Key::Count) return none;
    return keys_[int(key)];
}

// Includes the mouse keys copied by FinishFrameState, so the first touch going down counts as
// well.
bool InputSystem::anyKeyDown() const {
    return std::any_of(std::begin(keys_), std::end(keys_), [](const KeyState& k) { return k.down; });
}

bool InputSystem::GetButtonDown(std::string_view name) const {
    const NamedButton* b = FindButton(name);
    if (!b) {
        WarnUnknown("button", name);
        return false;
    }
    return GetKeyDown(b->keys[0]) || GetKeyDown(b->keys[1]);
}

bool InputSystem::GetButton(std::string_view name) const {
    const NamedButton* b = FindButton(name);
    if (!b) {
        WarnUnknown("button", name);
        return false;
    }
    return GetKey(b->keys[0]) || GetKey(b->keys[1]);
}

// With Space and Return both held for "Jump", releasing Space gives false; releasing Return later
// gives true.
bool InputSystem::GetButtonUp(std::string_view name) const {
    const NamedButton* b = FindButton(name);
    if (!b) {
        WarnUnknown("button", name);
        return false;
    }
    // Up once the last of its keys is released.
    return (GetKeyUp(b->keys[0]) || GetKeyUp(b->keys[1])) && !GetButton(name);
}

void InputSystem::WarnUnknown(std::string_view what, std::string_view name) const {
    std::string id = fmt::format("{} {}", what, name);
    // The id joins kind and name, so an axis and a button with the same unknown name are each
    // logged once; insert reports whether the id is new.
    if (warned_.insert(id).second) LogWarning("input: unknown {} '{}' reads as not pressed", what, name);
}

// ---- engine::Input: the current runtime's input system -------------------------

namespace Input {
// Like the other functions here, this reads as no input when there is no current system, so game
// code can call it without checking.
int touchCount() {
    auto* in = InputSystem::Current();
    return in ? in->touchCount() : 0;
}
Touch GetTouch(int index) {
    auto* in = InputSystem::Current();
    if (in) return in->GetTouch(index);
    // The same inert touch that InputSystem::GetTouch returns for a bad index, so callers have one
    // case to test.
    Touch none;
    none.fingerId = -1;
    none.phase = TouchPhase::Canceled;
    return none;
}
bool GetMouseButtonDown(int button) {
    auto* in = InputSystem::Current();
    return in && in->GetMouseButtonDown(button);
}
bool GetMouseButton(int button) {
    auto* in = InputSystem::Current();
    return in && in->GetMouseButton(button);
}
bool GetMouseButtonUp(int button) {
    auto* in = InputSystem::Current();
    return in && in->GetMouseButtonUp(button);
}
Vec3 mousePosition() {
    auto* in = InputSystem::Current();
    return in ? Vec3(in->pointerPosition(), 0) : Vec3(0);
}
bool GetKeyDown(Key key) {
    auto* in = InputSystem::Current();
    return in && in->GetKeyDown(key);
}
bool GetKey(Key key) {
    auto* in = InputSystem::Current();
    return in && in->GetKey(key);
}
bool GetKeyUp(Key key) {
    auto* in = InputSystem::Current();
    return in && in->GetKeyUp(key);
}
bool anyKeyDown() {
    auto* in = InputSystem::Current();
    return in && in->anyKeyDown();
}
bool GetButtonDown(std::string_view name) {
    auto* in = InputSystem::Current();
    return in && in->GetButtonDown(name);
}
bool GetButton(std::string_view name) {
    auto* in = InputSystem::Current();
    return in && in->GetButton(name);
}
bool GetButtonUp(std::string_view name) {
    auto* in = InputSystem::Current();
    return in && in->GetButtonUp(name);
}
// Not a plain read: the first call after a sample eases both axes, and later calls reuse the
// result.
float GetAxis(std::string_view name) {
    auto* in = InputSystem::Current();
    return in ? in->GetAxis(name) : 0.0f;
}
float GetAxisRaw(std::string_view name) {
    auto* in = InputSystem::Current();
    return in ? in->GetAxisRaw(name) : 0.0f;
}
bool BackPressed() {
    auto* in = InputSystem::Current();
    return in && in->BackPressed();
}
}  // namespace Input

}  // namespace engine
