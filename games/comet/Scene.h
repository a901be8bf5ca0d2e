#pragma once
// Comet's scene, with its character selection as a panel inside it (name and build
// index in framework::kComet).
#include "engine/core/Scene.h"

namespace games::comet {

void RegisterScenes(engine::SceneCatalogue& catalogue);

}  // namespace games::comet
