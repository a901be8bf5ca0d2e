/*
 * Moves the ball through separate parts that share movingDir, speed and jump. Initial has to run
 * first: it sets rolling, without which Update does nothing, and starts the endless roll and
 * gravity routines. Update then moves the ball along the leg, while the collision handler looks at
 * each new piece and starts a short-lived check that waits until the ball has reached that piece's
 * origin before it turns or asks for a jump.
 */
#include "games/temple/FireBallControllerrun.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/physics3d/Physics.h"
#include "games/temple/GameManagerrun.h"
#include "games/temple/PlayerControllerrun.h"

namespace games::temple {

using namespace engine;

void FireBallControllerrun::Initial() {
    movingDir = Vectors::Forward;
    rollingDir = Vectors::Right;
    currentLastGround = nullptr;
    currentObject = nullptr;
    rolling = true;
    StartRoutine(Roll());
    StartRoutine(Vertical());
}

void FireBallControllerrun::Update() {
    auto* player = playerController.Get();
    auto* manager = gameManager.Get();
    if (!rolling || !player || !manager) return;
    float d = Distance(transform().position(), player->transform().position());
    float pace = player->maxMovingSpeed;
    // With a runner's pace of 10 and maxDistance 10, the ball does 9 at distance 8, 12 at distance
    // 12, and 10 at exactly 10.
    speed = d < manager->maxDistance ? 0.9f * pace : d > manager->maxDistance ? 1.2f * pace : pace;
    transform().Translate(movingDir * speed * Time::DeltaTime(), Space::World);
}

Routine FireBallControllerrun::Roll() {
    for (;;) {
        // The roll follows the travel speed twentyfold: speed 9 gives a rate of 180.
        rollingSpeed = speed * 2 * 10;
        transform().RotateAround(transform().position(), rollingDir, rollingSpeed * Time::DeltaTime());
        co_await NextFrame();
    }
}

Routine FireBallControllerrun::Vertical() {
    for (;;) {
        float dt = Time::DeltaTime();
        auto* cc = GetComponent<CharacterController>();
        if (cc && cc->isGrounded()) {
            // A slight downward speed keeps the ball pressed on the ground. A jump flag raised
            // meanwhile stays pending until the first airborne frame.
            verticalVelocity = -gravity * dt;
        } else if (jump) {
            verticalVelocity = jumpForce;
            jump = false;
        } else {
            verticalVelocity -= gravity * dt;
        }
        if (cc) cc->Move({0, verticalVelocity * dt, 0});
        co_await NextFrame();
    }
}

void FireBallControllerrun::OnControllerColliderHit(const ControllerColliderHit& hit) {
    SceneObject& other = hit.sceneObject();
    auto* manager = gameManager.Get();
    if (!manager) return;
    if (other.CompareTag("LastGround")) {
        // Contact with one corner can be reported many times; comparing with the last one starts a
        // single TurnCheck for it.
        if (currentLastGround.Get() != &other) {
            currentLastGround = &other;
            Vec3 c = other.transform().position();
            StartRoutine(TurnCheck(c.z, c.x));
        }
        return;
    }
    if (currentObject.Get() == &other) return;
    currentObject = &other;
    // Look ahead for the next piece; with none there, jump one or two tiles.
    float length = other.CompareTag("SawTrap") ? manager->sawTrapSize.x : manager->groundSize.x;
    Vec3 origin = other.transform().position() + Vec3(0, 0.5f, 0);
    if (Physics::Raycast(origin, movingDir, length, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore))
        return;
    // This ray starts where the first one ended. With both lengths 2, the first covers 0 to 2
    // ahead and this one 2 to 4, so a hit here means the gap is one tile wide.
    bool oneTile = Physics::Raycast(origin + length * movingDir, movingDir, manager->groundSize.x,
                                    Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore);
    jumpForce = oneTile ? oneStepJumpForce : twoStepJumpForce;
    Vec3 o = other.transform().position();
    StartRoutine(JumpCheck(o.x, o.z));
}

Routine FireBallControllerrun::TurnCheck(float cornerZ, float cornerX) {
    for (;;) {
        Vec3 p = transform().position();
        if (movingDir == Vectors::Forward && p.z >= cornerZ) {
            // Snapping to the corner's own coordinate removes the frame's overshoot, so the next
            // leg is rolled along its centre line.
            transform().SetPosition({p.x, p.y, cornerZ});
            movingDir = Vectors::Right;
            rollingDir = Vectors::Back;
            co_return;
        }
        if (movingDir == Vectors::Right && p.x >= cornerX) {
            transform().SetPosition({cornerX, p.y, p.z});
            movingDir = Vectors::Forward;
            rollingDir = Vectors::Right;
            co_return;
        }
        co_await NextFrame();
    }
}

Routine FireBallControllerrun::JumpCheck(float objectX, float objectZ) {
    for (;;) {
        Vec3 p = transform().position();
        // Only the axis of travel is compared, because the other coordinate hardly changes along a
        // leg.
        if (movingDir == Vectors::Forward ? p.z >= objectZ : p.x >= objectX) {
            jump = true;
            co_return;
        }
        co_await NextFrame();
    }
}

}  // namespace games::temple
