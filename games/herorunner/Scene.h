#pragma once
// The hero runner's scenes: "start" (hero selection, opened by the launcher) and "lv"
// (the run).
#include "engine/core/Scene.h"

namespace games::herorunner {

inline constexpr const char* kStartSceneName = "start";
inline constexpr int kStartBuildIndex = 15;
inline constexpr const char* kRunSceneName = "lv";
inline constexpr int kRunBuildIndex = 16;

void RegisterScenes(engine::SceneCatalogue& catalogue);

}  // namespace games::herorunner
