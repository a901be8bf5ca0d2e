#pragma once
// A segment template with its counters. The counters belong to the template (how often
// it was used lately), never to the live copies, so they live here beside the recipe.
#include "engine/core/Prefab.h"

namespace games::dunk {

struct obstacle {
    engine::Prefab prefab;
    // 0 to 3, easy to hard (set in the scene); other values are never drawn.
    int difficulty = 0;
    // Times used while recent, and generation steps since then.
    int appearance = 0;
    int iteration = 0;
};

}  // namespace games::dunk
