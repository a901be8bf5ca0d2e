/*
 * Spawns one bone per call from BirdController::Damage, which finds this manager through
 * `instance`; Start keeps an `instance` already set.
 */
#include "games/flappy/BoneManager.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace games::flappy {

void BoneManager::Start() {
    if (!instance) instance = this;
}

void BoneManager::SpawnBone() {
    engine::Vec3 p = transform().position();
    engine::Vec3 at{p.x, p.y + engine::Random::Range(-0.35f, 0.35f), p.z};
    engine::Instantiate(Bone, at, engine::Euler(0, 0, 18));
}

}  // namespace games::flappy
