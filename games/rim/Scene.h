#pragma once
// The Rim scene "ball": a token running around a ring, hopping between its two lanes.
#include "engine/core/Scene.h"

namespace games::rim {

inline constexpr const char* kSceneName = "ball";
// The game-over reload addresses the scene by this index.
inline constexpr int kBuildIndex = 11;

void RegisterScenes(engine::SceneCatalogue& catalogue);

}  // namespace games::rim
