#include "games/wreckroad/WRGTouchable.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics3d/Collider.h"

namespace games::wreckroad {

using namespace engine;

void WRGTouchable::Start() {
    transform().SetEulerAngles({0, Random::Range(rotationRange.x, rotationRange.y), 0});
}

void WRGTouchable::OnTriggerEnter(Collider& other) {
    // Two colliders of the car may enter in one step: the object acts once.
    if (touched_ || !other.CompareTag(touchTargetTag)) return;
    touched_ = true;
    if (!touchFunction.empty())
        if (SceneObject* target = SceneObject::FindWithTag(functionTarget))
            target->SendMessage(touchFunction, functionParameter);
    if (touchEffect) Instantiate(touchEffect, transform().position(), transform().rotation());
    Destroy(&sceneObject());
}

}  // namespace games::wreckroad
