#pragma once
// Throws a bone onto the pile for every bird caught.
#include "engine/core/Prefab.h"
#include "framework/standalone/LiveComponent.h"

namespace games::flappy {

class BoneManager final : public framework::standalone::LiveComponent<BoneManager> {
public:
    // The debris piece's template (set in the scene).
    engine::Prefab Bone;

    void Start() override;

    // A bone at this object, a little above or below, tilted 18 degrees.
    void SpawnBone();
};

}  // namespace games::flappy
