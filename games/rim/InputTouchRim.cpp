#include "games/rim/InputTouchRim.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"

namespace games::rim {

using engine::Input::GetKeyDown;
using engine::Input::GetKeyUp;
using engine::Key;

void InputTouchRim::Update() {
    // Touches on every platform: the mouse drives the first touch on the desktop, so
    // a click hops there as a tap does on a phone.
    if (engine::Input::touchCount() > 0) {
        engine::Touch touch = engine::Input::GetTouch(0);
        if (touch.phase == engine::TouchPhase::Ended) OnTouchedUp.Raise();
        else if (touch.phase == engine::TouchPhase::Began)
            OnTouchedDown.Raise(touch.position.x < engine::Screen::width() * 0.5f ? TouchDirection::left
                                                                                  : TouchDirection::right);
        return;
    }
    // The back key leaves the game (CanvasManagerRim); it is no hop.
    if (engine::Input::BackPressed()) return;
    if (GetKeyDown(Key::Left)) OnTouchedDown.Raise(TouchDirection::left);
    else if (GetKeyDown(Key::Right)) OnTouchedDown.Raise(TouchDirection::right);
    else if (GetKeyUp(Key::Left) || GetKeyUp(Key::Right)) OnTouchedUp.Raise();
    else if (engine::Input::anyKeyDown() && !GetKeyDown(Key::Mouse0)) OnTouchedDown.Raise(TouchDirection::none);
}

}  // namespace games::rim
