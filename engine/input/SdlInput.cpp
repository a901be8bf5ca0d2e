// SDL events into the input queue. The only file of the input module that sees SDL.
#include <SDL.h>

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {
// The mouse's left button is touch 0, as on a phone the first finger is.
constexpr int kMouseFinger = 0;

// Physical keys (scancodes), so WASD sits in the same place on every layout.
Key KeyFromScancode(SDL_Scancode s) {
    // The offset arithmetic needs A to Z, and Alpha1 to Alpha9 below, to be consecutive in Key, as
    // they are in SDL's scancodes. SDL puts 0 after 9, so it has its own case.
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return Key(int(Key::A) + (s - SDL_SCANCODE_A));
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) return Key(int(Key::Alpha1) + (s - SDL_SCANCODE_1));
    switch (s) {
        case SDL_SCANCODE_0: return Key::Alpha0;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Return;
        // The phone's back key reads as Escape, which is the back key on the desktop.
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LCTRL: return Key::LeftControl;
        case SDL_SCANCODE_RCTRL: return Key::RightControl;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        // Keys without a mapping become None, and the key event handler drops them.
        default: return Key::None;
    }
}
}  // namespace

void InputSystem::HandleSdlEvent(const SDL_Event& e, int windowHeightPixels, float pixelScale) {
    // Takes the width from the screen; it matters for finger events alone, as the mouse conversion
    // uses just the height and the scale.
    HandleSdlEvent(e, Screen::width(), windowHeightPixels, pixelScale);
}

void InputSystem::HandleSdlEvent(const SDL_Event& e, int windowWidthPixels, int windowHeightPixels,
                                 float pixelScale) {
    // SDL counts y from the top in window units, the queue from the bottom in pixels. With a scale
    // of 2 and a height of 1600, y 100 becomes 1600 - 200 = 1400.
    auto fromWindow = [&](float x, float y) { return Vec2(x * pixelScale, windowHeightPixels - y * pixelScale); };
    // Finger positions arrive as fractions of the window, so they need its size and no pixel
    // scale: y 0.25 at a height of 1920 becomes 1440.
    auto fromFinger = [&](float x, float y) { return Vec2(x * windowWidthPixels, (1 - y) * windowHeightPixels); };
    // sdlFingers_ pairs SDL's finger ids with our small numbers while the fingers are down. A
    // linear search is enough for a handful of fingers.
    auto fingerSlot = [&](SDL_FingerID id) {
        return std::find_if(sdlFingers_.begin(), sdlFingers_.end(), [&](auto& f) { return f.first == id; });
    };

    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return;  // SDL's copy of a finger event
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (e.button.button == SDL_BUTTON_LEFT) {
                // Drops a repeated press and a release with no press on record, such as one that
                // arrives after a focus loss has already let go.
                if (down == sdlMouseHeld_) return;
                sdlMouseHeld_ = down;
                if (down) {
                    PushTouchDown(kMouseFinger, fromWindow(e.button.x, e.button.y));
                } else {
                    // The button may come up away from the last motion event, so the touch moves
                    // there before it lifts.
                    PushTouchMove(kMouseFinger, fromWindow(e.button.x, e.button.y));
                    PushTouchUp(kMouseFinger);
                }
            } else if (e.button.button == SDL_BUTTON_RIGHT) {
                PushMouseButton(1, down);
            } else if (e.button.button == SDL_BUTTON_MIDDLE) {
                PushMouseButton(2, down);
            }
            return;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            // Motion moves the touch while the left button is held, and is a mere hover otherwise.
            if (sdlMouseHeld_)
                PushTouchMove(kMouseFinger, fromWindow(e.motion.x, e.motion.y));
            else
                PushHover(fromWindow(e.motion.x, e.motion.y));
            return;
        case SDL_FINGERDOWN: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;  // SDL's copy of a mouse event
            // A finger already listed keeps its number; a second entry would leave one behind
            // after the finger lifts.
            if (fingerSlot(e.tfinger.fingerId) != sdlFingers_.end()) return;
            // The smallest finger id not held, the mouse's included.
            int id = 0;
            // With the mouse held, the first finger gets 1. With 0 and 1 down and 0 lifted, the
            // next finger gets 0 again.
            auto taken = [&](int n) {
                if (sdlMouseHeld_ && n == kMouseFinger) return true;
                return std::any_of(sdlFingers_.begin(), sdlFingers_.end(), [&](auto& f) { return f.second == n; });
            };
            while (taken(id)) ++id;
            sdlFingers_.emplace_back(e.tfinger.fingerId, id);
            PushTouchDown(id, fromFinger(e.tfinger.x, e.tfinger.y));
            return;
        }
        case SDL_FINGERMOTION: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
            auto it = fingerSlot(e.tfinger.fingerId);
            // A finger not in the list, such as one dropped at a focus loss, is ignored until it
            // goes down anew.
            if (it != sdlFingers_.end()) PushTouchMove(it->second, fromFinger(e.tfinger.x, e.tfinger.y));
            return;
        }
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
            auto it = fingerSlot(e.tfinger.fingerId);
            if (it == sdlFingers_.end()) return;
            // Move, lift, then erase: both pushes read the number through the iterator, which the
            // erase invalidates.
            PushTouchMove(it->second, fromFinger(e.tfinger.x, e.tfinger.y));
            PushTouchUp(it->second);
            sdlFingers_.erase(it);
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat would otherwise look like new presses of a key that is still held.
            if (e.key.repeat) return;
            Key k = KeyFromScancode(e.key.keysym.scancode);
            if (k != Key::None) PushKey(k, e.type == SDL_KEYDOWN);
            return;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Releases that happen elsewhere never reach us: let go of everything now.
                sdlMouseHeld_ = false;
                // With the list and the mouse flag cleared, late releases find nothing to lift and
                // are not pushed a second time.
                sdlFingers_.clear();
                PushReleaseAll();
            }
            return;
        default:
            return;
    }
}

}  // namespace engine
