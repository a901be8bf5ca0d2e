#pragma once
// On the colliders whose contact ends the game (the token): passes any trigger
// contact to the scene's PlayerRim.
#include "engine/core/Component.h"

namespace games::rim {

class CollisionDetection final : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace games::rim
