/*
 * Each frame Update takes the touches that began or ended, finds the object under each with a
 * camera ray and compares it with the two buttons. A match updates the pressed flag and sprite,
 * and a press goes on through Deliver to the controlled objects. DisableController and
 * CREnableAfter share _enabled, which holds back only the "Button1" message: the right button
 * still shows its presses.
 */
#include "games/pixelbounce/PB_Controller.h"

#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace games::pixelbounce {

namespace {
// How far the ray from the camera looks for a button, units.
constexpr float kRayLength = 100;

engine::SceneObject* ObjectUnder(engine::Vec2 screen) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return nullptr;
    engine::RaycastHit hit;
    // Triggers count: a button's collider may be either kind.
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(screen), hit, kRayLength)) return nullptr;
    // Callers compare this object with the buttons directly, so a collider on a button's child
    // would not count as the button.
    return &hit.collider->sceneObject();
}
}  // namespace

void PB_Controller::Update() {
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        engine::Touch touch = engine::Input::GetTouch(i);
        bool began = touch.phase == engine::TouchPhase::Began;
        bool ended = touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
        // Touches in other phases change nothing, so they are spared the raycast.
        if (!began && !ended) continue;
        engine::SceneObject* over = ObjectUnder(touch.position);
        if (!over) continue;
        if (over == _leftButton.Get()) {
            _b2Down = began;
            ShowSprite(_leftButton, began ? _leftGraphicsDown : _leftGraphics);
            if (began) Deliver("Button2");
        } else if (over == _rightButton.Get()) {
            _b1Down = began;
            ShowSprite(_rightButton, began ? _rightGraphicsDown : _rightGraphics);
            if (began && _enabled) Deliver("Button1");
        }
    }
}

void PB_Controller::DisableController(float seconds) {
    // The first block stands: a call for 2 s during a 1.5 s block is dropped, and the button
    // returns after the 1.5 s.
    if (!_enabled) return;
    _enabled = false;
    StartRoutine(CREnableAfter(seconds));
}

engine::Routine PB_Controller::CREnableAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    _enabled = true;
}

void PB_Controller::destroycontroller() { engine::Destroy(&sceneObject()); }

void PB_Controller::Deliver(const char* message) {
    // A copy: a receiver may change the list (leaving the game, for one).
    auto receivers = _controlledObjects;
    for (const auto& receiver : receivers)
        if (receiver) receiver->SendMessage(message);
}

void PB_Controller::ShowSprite(const engine::Ref<engine::SceneObject>& button, const engine::SpriteRef& sprite) {
    // Without a sprite for the new state the button keeps the one it shows.
    if (!button || !sprite) return;
    if (auto* renderer = button->GetComponent<engine::SpriteRenderer>()) renderer->sprite = sprite;
}

const engine::MethodTable* PB_Controller::Methods() const {
    static const engine::MethodTable table{{
        {"DisableController", &PB_Controller::DisableController},
        {"destroycontroller", &PB_Controller::destroycontroller},
    }};
    return &table;
}

}  // namespace games::pixelbounce
