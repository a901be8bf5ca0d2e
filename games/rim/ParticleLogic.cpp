/*
 * Switches its object off by a timer keyed on a method name; "Hide" must match in Invoke,
 * CancelInvoke and the method table.
 */
#include "games/rim/ParticleLogic.h"

#include "engine/core/Method.h"
#include "engine/core/SceneObject.h"

namespace games::rim {

void ParticleLogic::OnEnable() { Invoke("Hide", kShownSeconds); }

void ParticleLogic::OnDisable() { CancelInvoke("Hide"); }

void ParticleLogic::Hide() { sceneObject().SetActive(false); }

const engine::MethodTable* ParticleLogic::Methods() const {
    static const engine::MethodTable table{{{"Hide", &ParticleLogic::Hide}}};
    return &table;
}

}  // namespace games::rim
