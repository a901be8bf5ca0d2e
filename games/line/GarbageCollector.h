#pragma once
// A trigger behind the player: obstacles that leave it are behind for good, and go
// back to the pool (a part goes back with the obstacle it belongs to).
#include "engine/core/Component.h"

namespace games::line {

class GarbageCollector final : public engine::Component {
public:
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace games::line
