#include "games/twist/Destroyer.h"

#include "engine/core/SceneObject.h"
#include "engine/physics3d/Collider.h"

namespace games::twist {

void Destroyer::OnTriggerEnter(engine::Collider& other) {
    // A platform's collider sits on its cube, so the platform is the parent. A collider
    // on an object of its own (no parent) is that object: it is put away the same way.
    engine::Transform& t = other.transform();
    engine::SceneObject& passed = t.parent() ? t.parent()->sceneObject() : t.sceneObject();
    passed.SetActive(false);
}

}  // namespace games::twist
