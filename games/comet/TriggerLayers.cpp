#include "games/comet/TriggerLayers.h"

#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Physics3DSystem.h"

namespace games::comet {

namespace {
void Skip(bool skip) {
    engine::Physics::IgnoreLayerCollision(kCraftTriggerLayer, kCraftTriggerLayer, skip);
    engine::Physics::IgnoreLayerCollision(kCraftTriggerLayer, kObstacleLayer, skip);
}
}  // namespace

void TriggerLayers::Awake() { Skip(true); }
// At the app's end the physics system may be gone already: nothing to put back then.
void TriggerLayers::OnDestroy() {
    if (engine::Physics3DSystem::Find()) Skip(false);
}

}  // namespace games::comet
