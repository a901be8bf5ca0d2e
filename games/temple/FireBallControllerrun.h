#pragma once
// The rolling fireball: once released, follows the path about maxDistance behind the
// runner, speeding up when it falls back and easing off when it gets close, turns on
// the corners, and jumps the gaps it sees ahead (one or two tiles wide).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace games::temple {

class GameManagerrun;
class PlayerControllerrun;

class FireBallControllerrun final : public engine::Component {
public:
    // Jump velocities over one- and two-tile gaps, units per second, and its gravity.
    float oneStepJumpForce = 15;
    float twoStepJumpForce = 22;
    float gravity = 60;

    // Set in the scene.
    engine::Ref<GameManagerrun> gameManager;
    engine::Ref<PlayerControllerrun> playerController;

    engine::Vec3 movingDir = engine::Vectors::Forward;
    // The axis it visibly rolls about.
    engine::Vec3 rollingDir = engine::Vectors::Right;
    engine::Ref<engine::SceneObject> currentLastGround, currentObject;
    float jumpForce = 0;
    float verticalVelocity = 0;
    float speed = 0;
    float rollingSpeed = 0;
    // Jump at the next frame spent in the air.
    bool jump = false;
    bool rolling = false;

    // Starts the chase.
    void Initial();
    void Update() override;
    void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override;

private:
    engine::Routine Roll();
    engine::Routine Vertical();
    engine::Routine TurnCheck(float cornerZ, float cornerX);
    engine::Routine JumpCheck(float objectX, float objectZ);
};

}  // namespace games::temple
