#pragma once
// Records the scene fills in for the Wreck Road controller.
#include "engine/core/Prefab.h"

namespace games::wreckroad::Types {

// One kind of obstacle the street may place.
struct Spawn {
    engine::Prefab spawnObject;
    // Whole-number weight: the record is that many times in the weighted list.
    int spawnChance = 1;
    // Extra distance, units, left clear after this object is placed.
    int spawnGap = 0;
};

}  // namespace games::wreckroad::Types
