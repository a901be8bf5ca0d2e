/*
 * Looks only at touch 0 and only in the frame it begins, so a held touch raises nothing more.
 */
#include "games/twist/InputTouch.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace games::twist {

using namespace engine;

void InputTouch::Update() {
    if (Input::touchCount() < 1) return;
    Touch touch = Input::GetTouch(0);
    if (touch.phase != TouchPhase::Began) return;
    Log::Message("on touch");
    OnTouchScreen.Raise();
    // The exact middle counts as right: on a 1000-pixel width, 499 is left and 500 right.
    if (touch.position.x < float(Screen::width()) / 2)
        OnTouchLeft.Raise();
    else
        OnTouchRight.Raise();
}

}  // namespace games::twist
