/*
 * Turns the pointer's position into a drag measured frame by frame while the button is held. A
 * press stores the position in prePos, later frames measure from it and then move it on, and a
 * release zeroes the drag. PlayerControllerShip and RotatePlayer read the result through Instance.
 */
#include "games/comet/InputManagerShip.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"

namespace games::comet {

using namespace engine;

void InputManagerShip::Awake() {
    // The newest manager wins: an older one is destroyed at once, before Instance is pointed here.
    if (Instance && Instance.Get() != this) DestroyNow(&Instance->sceneObject());
    Instance = this;
}

void InputManagerShip::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

void InputManagerShip::Update() {
    if (Input::GetMouseButtonDown(0)) {
        prePos = Input::mousePosition();
        isPressed = true;
    } else if (Input::GetMouseButtonUp(0)) {
        isPressed = false;
        touchX = touchY = 0;
    }
    if (!isPressed) return;
    Vec3 d = Input::mousePosition() - prePos;
    if (d.x == 0 && d.y == 0) {
        touchX = touchY = 0;
        return;
    }
    // With a sensitivity of 16, a drag of 8 pixels gives 0.5 and one of 40 is cut to 1.
    touchX = std::clamp(d.x / sensitivityX, -1.0f, 1.0f);
    touchY = std::clamp(d.y / sensitivityY, -1.0f, 1.0f);
    prePos = Input::mousePosition();
}

}  // namespace games::comet
