#pragma once
// Every scene of the build, once, in build-index order.
#include "engine/core/Scene.h"

namespace funfair {
void RegisterAllScenes(engine::SceneCatalogue& catalogue);
}
