#pragma once
// Duve Rezo's scenes: the game scene and its character selection (names and build
// indexes in framework::kWavyTrip).
#include "engine/core/Scene.h"

namespace games::wavytrip {

void RegisterScenes(engine::SceneCatalogue& catalogue);

}  // namespace games::wavytrip
