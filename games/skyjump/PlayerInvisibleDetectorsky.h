#pragma once
// On the player's visible model: a player the camera has lost dies if the game is
// still on, and is removed a second later either way.
#include "engine/core/Component.h"

namespace games::skyjump {

class PlayerInvisibleDetectorsky final : public engine::Component {
public:
    void OnBecameInvisible() override;
};

}  // namespace games::skyjump
