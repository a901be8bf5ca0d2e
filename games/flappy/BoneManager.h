#pragma once
// Throws a bone onto the pile for every bird caught.
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace games::flappy {

class BoneManager final : public engine::Component {
public:
    static inline engine::Ref<BoneManager> instance;

    // The debris piece's template (set in the scene).
    engine::Prefab Bone;

    void Start() override;

    // A bone at this object, a little above or below, tilted 18 degrees.
    void SpawnBone();
};

}  // namespace games::flappy
