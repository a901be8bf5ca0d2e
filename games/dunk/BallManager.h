#pragma once
// Makes the selected ball when the play scene is created, and kicks it at every tap
// (or Space): up and alternately right and left. Its speed is capped at every step.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace games::dunk {

class BallManager final : public engine::Component {
public:
    // The ball templates in catalogue order (set in the scene from the "balls" folder).
    std::vector<engine::Prefab> balls;
    engine::Ref<engine::SceneObject> ball;
    engine::Ref<engine::Rigidbody2D> r;
    // The next kick.
    engine::Vec2 vpower{3.5f, 6};
    // Shown until the first kick (set in the scene).
    engine::Ref<engine::SceneObject> hint;

    static constexpr engine::Vec3 kStart{-1, 3.5f, 0};
    static constexpr float kMaxSpeed = 8;
    // The sideways part of every kick after the first.
    static constexpr float kSideKick = 2;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    // One kick: the ball falls freely again, from rest, with vpower as an impulse.
    void Kick();
};

}  // namespace games::dunk
