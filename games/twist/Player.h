#pragma once
// The ball. It sits at a fixed place in its rig; a tap on the left or right half rolls
// the rig 45 degrees that way, so the ball hops onto the neighbouring face of the tube.
// A hop that lands on a platform scores a point; with no platform under it the ball
// falls and the game ends.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/physics3d/PhysicsTypes.h"
#include "engine/render/Renderer.h"

namespace games::twist {

class Player final : public engine::Component {
public:
    // Set in the scene (speedRotate and speedJump are kept for the scene; the turn and
    // the hop are timed by animTime).
    float speedRotate = 50, speedJump = 50;
    engine::Vec3 originalPosition{0, -3, 4.371f};
    float scrollSpeed = 1.5f;
    // Seconds a turn, a hop and the fall take.
    float animTime = 0.2f;
    engine::Ref<engine::SceneObject> groundCheck, transformParent, sphere, shadow;
    engine::Ref<engine::MeshRenderer> sphereRenderer;

    // The rig's angle the moves add up to, degrees.
    float currentDegree = 0;
    bool isJumping = false, isGameOver = false, isStarted = false;
    // The platform cube the ball last stood on.
    engine::Ref<engine::SceneObject> lastGoodCube;
    engine::RaycastHit hit;

    // Left is -1, right +1; ignored unless the ball stands on a platform, still.
    void Move(int sign);
    // Ends the ball's motion now (the game has ended or is paused on the continue offer).
    void Stop();
    // Back on the last platform it stood on, ready for the next start.
    void PutBackOnLastGoodCube();
    // Whether a platform lies under the ball (and records what was hit).
    bool IsGrounded();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The ball model's local height at rest, at the top of a hop, and after the fall.
    static constexpr float kRestY = -0.24f, kHopY = 0.76f, kFallenY = -5.24f;

private:
    engine::Routine CRTurn(int sign);
    engine::Routine CRHop();
    engine::Routine CRFall();
    void SetSphereY(float y);

    engine::EventToken left_, right_, started_, ended_;
};

}  // namespace games::twist
