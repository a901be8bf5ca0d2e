/*
 * Handles the car's death: Die clones the effect at the car's position and rotation, then destroys
 * the object; the method table exposes it by name.
 */
#include "games/wreckroad/WRGPlayer.h"

#include "engine/core/SceneObject.h"

namespace games::wreckroad {

using namespace engine;

void WRGPlayer::Die() {
    if (deathEffect) Instantiate(deathEffect, transform().position(), transform().rotation());
    Destroy(&sceneObject());
}

const MethodTable* WRGPlayer::Methods() const {
    static const MethodTable table{{{"Die", &WRGPlayer::Die}}};
    return &table;
}

}  // namespace games::wreckroad
