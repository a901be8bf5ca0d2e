#pragma once
// Dorude's scenes: the game scene and its character selection (names and build
// indexes in framework::kCrossy).
#include "engine/core/Scene.h"

namespace games::crossy {

void RegisterScenes(engine::SceneCatalogue& catalogue);

}  // namespace games::crossy
