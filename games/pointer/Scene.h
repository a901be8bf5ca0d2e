#pragma once
// The Pointer game's scene: a snake whose head follows the pointer. The launcher has
// two tiles for it, "Pointer" and "Snake"; both scenes hold the same game.
#include "engine/core/Scene.h"

namespace games::pointer {

inline constexpr const char* kSceneName = "Pointer";
inline constexpr int kBuildIndex = 19;
inline constexpr const char* kSnakeSceneName = "Snake";
inline constexpr int kSnakeBuildIndex = 24;

void RegisterScenes(engine::SceneCatalogue& catalogue);

}  // namespace games::pointer
