#pragma once
// The Flappy scene "flapy": a row of pipes that snap shut on birds flying across.
#include "engine/core/Scene.h"

namespace games::flappy {

inline constexpr const char* kSceneName = "flapy";
// Restart reloads the scene by this index.
inline constexpr int kBuildIndex = 12;

void RegisterScenes(engine::SceneCatalogue& catalogue);

}  // namespace games::flappy
