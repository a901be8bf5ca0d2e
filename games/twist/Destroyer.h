#pragma once
// A trigger behind the ball, across the whole tube: whatever enters it has been passed,
// so the platform it belongs to goes back to the pool (is deactivated).
#include "engine/core/Component.h"

namespace games::twist {

class Destroyer final : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace games::twist
