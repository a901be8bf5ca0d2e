#pragma once
// Divuvu Vizovo's scenes: the game scene and its character selection (names and build
// indexes in framework::kTemple).
#include "engine/core/Scene.h"

namespace games::temple {

void RegisterScenes(engine::SceneCatalogue& catalogue);

}  // namespace games::temple
