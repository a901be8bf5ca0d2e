#pragma once
// The Rezir Odavu scene "SpaceOrbit": a ship on a fixed orbit round a missile launcher,
// collecting a ring of coins; each level is a fresh load of the scene.
#include "engine/core/Scene.h"

namespace games::spaceorbit {

inline constexpr const char* kSceneName = "SpaceOrbit";
inline constexpr int kBuildIndex = 17;

void RegisterScenes(engine::SceneCatalogue& catalogue);

}  // namespace games::spaceorbit
