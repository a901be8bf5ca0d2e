#pragma once
// Removes its object a set time after it starts (effects, gibs).
#include "engine/core/Component.h"

namespace games::wreckroad {

class WRGRemoveAfterTime final : public engine::Component {
public:
    // Game seconds.
    float removeAfterTime = 1;

    void Start() override;
};

}  // namespace games::wreckroad
