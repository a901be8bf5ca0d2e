#pragma once
// The Twist scene "quick": a ball at the bottom of a tube of tilted platforms.
#include "engine/core/Scene.h"

namespace games::twist {

inline constexpr const char* kSceneName = "quick";
inline constexpr int kBuildIndex = 18;

void RegisterScenes(engine::SceneCatalogue& catalogue);

}  // namespace games::twist
