#pragma once
// The ball: touching an obstacle ("Block") ends the game and destroys the player.
#include "engine/core/Component.h"

namespace games::line {

inline constexpr const char* kBlockTag = "Block";

class BallScript final : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace games::line
