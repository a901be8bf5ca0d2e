#pragma once
// Didireri's scenes: the game scene "Didireri" and its character selection.
#include "engine/core/Scene.h"

namespace games::branches {

inline constexpr const char* kSceneName = "Didireri";
inline constexpr int kBuildIndex = 3;
inline constexpr const char* kSelectionSceneName = "CharacterSelectionbranches";
inline constexpr int kSelectionBuildIndex = 41;

void RegisterScenes(engine::SceneCatalogue& catalogue);

}  // namespace games::branches
