#pragma once
// The Virid Iviziz scene "Virid Iviziz Game Scene": the hero, the enemy waves, the two
// buttons and the score panels.
#include "engine/core/Scene.h"

namespace games::pixelbounce {

inline constexpr const char* kSceneName = "Virid Iviziz Game Scene";
inline constexpr int kBuildIndex = 14;

void RegisterScenes(engine::SceneCatalogue& catalogue);

}  // namespace games::pixelbounce
