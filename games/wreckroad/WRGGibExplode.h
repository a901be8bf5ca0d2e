#pragma once
// Throws the pieces of a wreck apart when it starts: each body gets an upward push
// with a random sideways part and a random spin.
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics3d/Rigidbody.h"

namespace games::wreckroad {

class WRGGibExplode final : public engine::Component {
public:
    std::vector<engine::Ref<engine::Rigidbody>> gibs;
    // Newtons: sideways and spin up to this, upwards two to three times it.
    float explodePower = 100;
    int index = 0;

    void Start() override;
};

}  // namespace games::wreckroad
