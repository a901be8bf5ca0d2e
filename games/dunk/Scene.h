#pragma once
// The Dunk scenes: "HomeDunk" (the title), "MainDunk" (play) and "ShopDunk" (the balls).
#include "engine/core/Scene.h"

namespace games::dunk {

inline constexpr const char* kHomeScene = "HomeDunk";
inline constexpr const char* kMainScene = "MainDunk";
inline constexpr const char* kShopScene = "ShopDunk";
inline constexpr int kHomeBuildIndex = 21;
inline constexpr int kMainBuildIndex = 22;
inline constexpr int kShopBuildIndex = 23;

void RegisterScenes(engine::SceneCatalogue& catalogue);

}  // namespace games::dunk
