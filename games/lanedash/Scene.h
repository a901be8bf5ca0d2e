#pragma once
// The Lane Dash scene "Dere Rezizidur": hop one grid step at a time across generated
// lanes of grass, roads and rivers, ahead of an advancing death line.
#include "engine/core/Scene.h"

namespace games::lanedash {

inline constexpr const char* kSceneName = "Dere Rezizidur";
inline constexpr int kBuildIndex = 26;

void RegisterScenes(engine::SceneCatalogue& catalogue);

}  // namespace games::lanedash
