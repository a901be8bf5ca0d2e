#include "games/spaceorbit/PointerRay.h"

#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"

namespace games::spaceorbit {

engine::SceneObject* ObjectUnderPointer() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return nullptr;
    engine::RaycastHit hit;
    // The buttons stand in front of the orbit, so the nearest hit is the button.
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::mousePosition()), hit)) return nullptr;
    return &hit.collider->sceneObject();
}

}  // namespace games::spaceorbit
