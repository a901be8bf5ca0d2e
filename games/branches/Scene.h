#pragma once
// Didireri's scenes: the game scene and its character selection (names and build
// indexes in framework::kBranches).
#include "engine/core/Scene.h"

namespace games::branches {

void RegisterScenes(engine::SceneCatalogue& catalogue);

}  // namespace games::branches
