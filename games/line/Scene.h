#pragma once
// The Line scene "bordeline": a ball on a winding path, dodging obstacles in three lanes.
#include "engine/core/Scene.h"

namespace games::line {

inline constexpr const char* kSceneName = "bordeline";
// Restart reloads the scene by this index.
inline constexpr int kBuildIndex = 20;

void RegisterScenes(engine::SceneCatalogue& catalogue);

}  // namespace games::line
