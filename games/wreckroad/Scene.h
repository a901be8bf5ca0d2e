#pragma once
// Wreck Road's scenes: the menu "ZombieDmenu" (the launcher's tile opens it) and the
// drive "ZombieDriver", whose best score is stored under "ZombieDriverHighScore".
#include "engine/core/Scene.h"

namespace games::wreckroad {

inline constexpr const char* kMenuSceneName = "ZombieDmenu";
inline constexpr int kMenuBuildIndex = 27;
inline constexpr const char* kGameSceneName = "ZombieDriver";
inline constexpr int kGameBuildIndex = 28;
// The launcher's scene.
inline constexpr const char* kLauncherSceneName = "Menu";

void RegisterScenes(engine::SceneCatalogue& catalogue);

}  // namespace games::wreckroad
