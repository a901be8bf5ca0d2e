#pragma once
// Destroys its object a while after it starts (the blood effect).
#include "engine/core/Component.h"

namespace games::flappy {

class AutoDestroy final : public engine::Component {
public:
    // Seconds of game time.
    float time = 1;

    void Start() override;
};

}  // namespace games::flappy
