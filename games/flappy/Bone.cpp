#include "games/flappy/Bone.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics2d/Physics2D.h"

namespace games::flappy {

void Bone::Start() {
    if (auto* body = GetComponent<engine::Rigidbody2D>()) {
        engine::Vec3 p = transform().position();
        // Pushed a little above its middle, so it spins as it flies.
        body->AddForceAtPosition({engine::Random::Range(minForce, maxForce), 200}, {p.x, p.y + 0.1f});
    }
    StartRoutine(CRSettle());
}

engine::Routine Bone::CRSettle() {
    co_await engine::WaitForSeconds(kSettleSeconds);
    if (auto* body = GetComponent<engine::Rigidbody2D>()) body->SetIsKinematic(true);
    SetEnabled(false);
}

}  // namespace games::flappy
