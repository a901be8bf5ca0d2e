#pragma once
// Rad Oder's scenes: the game scene and its character selection (names and build
// indexes in framework::kSkyJump).
#include "engine/core/Scene.h"

namespace games::skyjump {

void RegisterScenes(engine::SceneCatalogue& catalogue);

}  // namespace games::skyjump
