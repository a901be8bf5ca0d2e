#pragma once
// The Endless Leap scene "jump": columns stretching to the right, a charged jump from
// one to the next.
#include "engine/core/Scene.h"

namespace games::endlessleap {

inline constexpr const char* kSceneName = "jump";
inline constexpr int kBuildIndex = 25;

void RegisterScenes(engine::SceneCatalogue& catalogue);

}  // namespace games::endlessleap
