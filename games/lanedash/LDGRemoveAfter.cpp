/*
 * Schedules the removal once in Start, so changing removeAfter later has no effect.
 */
#include "games/lanedash/LDGRemoveAfter.h"

#include "engine/core/SceneObject.h"

namespace games::lanedash {

void LDGRemoveAfter::Start() { engine::Destroy(&sceneObject(), removeAfter); }

}  // namespace games::lanedash
