#pragma once
// The engine's own demo scenes, used by its tests and shown before any game exists:
// "demo-core" (a spinning object and a tap counter, no renderer needed).
#include "engine/core/Scene.h"

namespace engine {
void RegisterEngineDemoScenes(SceneCatalogue& catalogue);
}
