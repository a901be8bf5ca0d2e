#pragma once
// The render module's demo scenes, for `--scene demo-cube` and for checking the
// renderer by eye: "demo-cube" (build index 900) is a lit, fogged, spinning cube on a
// plane, with a sprite, a line, a trail and particles.
#include "engine/core/Scene.h"

namespace engine {

void RegisterRenderDemoScenes(SceneCatalogue& catalogue);

}  // namespace engine
