/*
 * Schedules the object's destruction once, at start, with removeAfterTime as the delay.
 */
#include "games/wreckroad/WRGRemoveAfterTime.h"

#include "engine/core/SceneObject.h"

namespace games::wreckroad {

void WRGRemoveAfterTime::Start() { engine::Destroy(&sceneObject(), removeAfterTime); }

}  // namespace games::wreckroad
