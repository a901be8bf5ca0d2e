#pragma once
// Headless physics scenes for whole-process comparisons with other engines.
#include "engine/core/Scene.h"

namespace engine {

// Adds "bench-circles-2d" (build index 902): 1,000 dynamic circles of radius 0.5,
// dropped in a 40-wide grid 1.2 apart onto a static floor.
void RegisterPhysics2DDemoScenes(SceneCatalogue& catalogue);
// Builds that scene's objects in the current scene (also used by the benchmarks).
void BuildCirclesDemo();

}  // namespace engine
