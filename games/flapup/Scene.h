#pragma once
// Dozi Vi's scenes: the game scene and its character selection (names and build
// indexes in framework::kFlapUp).
#include "engine/core/Scene.h"

namespace games::flapup {

void RegisterScenes(engine::SceneCatalogue& catalogue);

}  // namespace games::flapup
