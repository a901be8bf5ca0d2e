/*
 * Schedules the object's removal once, `time` seconds after Start.
 */
#include "games/flappy/AutoDestroy.h"

#include "engine/core/SceneObject.h"

namespace games::flappy {

void AutoDestroy::Start() { engine::Destroy(&sceneObject(), time); }

}  // namespace games::flappy
