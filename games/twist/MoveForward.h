#pragma once
// Moves its object (the ball's rig) along its own forward axis while a game is on.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace games::twist {

class MoveForward final : public engine::Component {
public:
    // Set in the scene: forward speed, units per second.
    float sensitivity = 6;
    bool isStarted = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::EventToken started_, ended_;
};

}  // namespace games::twist
