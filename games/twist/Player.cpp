/*
 * Drives the ball with a per-frame Update and with routines that play a move or the fall over
 * animTime. A tap calls Move, which starts CRTurn to roll the rig and CRHop to lift the ball model
 * at the same time. isJumping stays set from Move until CRTurn is done, which holds off both a
 * second move and Update's fall check. Once started, not jumping and with nothing underneath, the
 * ball is marked lost and CRFall drops it, then ends the game.
 */
#include "games/twist/Player.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "games/twist/AnimationCube.h"
#include "games/twist/CanvasManager.h"
#include "games/twist/GameManagertwis.h"
#include "games/twist/InputTouch.h"

namespace games::twist {

using namespace engine;

namespace {
// How far below the ball the ground test looks, units.
constexpr float kGroundRay = 10;
// The lift of a move is one tilt step.
constexpr float kTurnDegrees = 45;
}  // namespace

void Player::OnEnable() {
    left_ = InputTouch::OnTouchLeft.Add(this, [this] { Move(-1); });
    right_ = InputTouch::OnTouchRight.Add(this, [this] { Move(1); });
    started_ = GameManagertwis::OnGameStarted.Add(this, [this] { isStarted = true; });
    ended_ = GameManagertwis::OnGameEnded.Add(this, [this] { Stop(); });
}

void Player::OnDisable() {
    InputTouch::OnTouchLeft.RemoveAndClear(left_);
    InputTouch::OnTouchRight.RemoveAndClear(right_);
    GameManagertwis::OnGameStarted.RemoveAndClear(started_);
    GameManagertwis::OnGameEnded.RemoveAndClear(ended_);
}

bool Player::IsGrounded() {
    if (!groundCheck) return false;
    // Platforms only: the destroyer behind the ball is a trigger.
    return Physics::Raycast(groundCheck->transform().position(), -transform().up(), hit, kGroundRay,
                              Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore);
}

void Player::Update() {
    // Pinned before the isStarted test, so it holds between games too: the ball travels because
    // its rig does, and hops move just the sphere child.
    transform().SetLocalPosition(originalPosition);
    if (!isStarted) return;
    if (!isGameOver && sphereRenderer) {
        // The texture repeats every unit: wrapping the offset keeps it exact in long games.
        float offset = float(std::fmod(-Time::GameTimeExact() * scrollSpeed, 1.0));
        // fmod keeps the sign of its input, so the offset runs from 0 down towards -1: at 1.5 per
        // second, 10.5 seconds give -15.75, which wraps to -0.75.
        sphereRenderer->material().SetMainTextureOffset({offset, 0});
    }
    bool grounded = IsGrounded();
    if (grounded && !isJumping && hit.collider) {
        // The ray hits the cube, but AnimationCube sits on the platform's root, so the search
        // climbs the parents until it finds one.
        for (Transform* t = &hit.collider->transform(); t; t = t->parent())
            if (auto* platform = t->sceneObject().GetComponent<AnimationCube>()) {
                lastGoodCube = platform->cube;
                break;
            }
    }
    if (!grounded && !isJumping && !isGameOver) {
        // Set before the routine starts, so the next frames fail the test above and the fall
        // begins once.
        isGameOver = true;
        StartRoutine(CRFall());
    }
}

void Player::Move(int sign) {
    if (!isStarted || isJumping || isGameOver || !IsGrounded()) return;
    isJumping = true;
    currentDegree += float(sign) * kTurnDegrees;
    StartRoutine(CRTurn(sign));
    StartRoutine(CRHop());
}

void Player::Stop() {
    isJumping = false;
    isGameOver = true;
    StopAllRoutines();
}

void Player::PutBackOnLastGoodCube() {
    StopAllRoutines();
    isJumping = isGameOver = isStarted = false;
    if (transformParent && lastGoodCube) {
        Transform& rig = transformParent->transform();
        const Transform& cube = lastGoodCube->transform();
        Vec3 at = rig.position();
        // The ball sits 4.371 ahead of the rig's origin: this puts it near the cube's start.
        at.z = cube.position().z - 4.69f - 0.3f;
        // With a cube at z = 20 the rig goes to 15.01 and the ball to 19.381. Taking the cube's
        // rotation as well turns the rig so that this platform is the one under the ball.
        rig.SetPositionAndRotation(at, cube.rotation());
        currentDegree = cube.eulerAngles().z;
    }
    transform().SetLocalPosition(originalPosition);
    transform().SetLocalRotation(IdentityRotation);
    if (sphere) sphere->transform().SetLocalPosition({0, kRestY, 0});
    if (shadow) shadow->SetActive(true);
}

void Player::SetSphereY(float y) {
    if (!sphere) return;
    Vec3 p = sphere->transform().localPosition();
    sphere->transform().SetLocalPosition({p.x, y, p.z});
}

Routine Player::CRTurn(int sign) {
    if (shadow) shadow->SetActive(false);
    if (transformParent) {
        Transform& rig = transformParent->transform();
        Vec3 euler = rig.localEulerAngles();
        float from = euler.z, to = euler.z + float(sign) * kTurnDegrees;
        for (float t = 0; t < animTime; t += Time::DeltaTime()) {
            rig.SetLocalEulerAngles({euler.x, euler.y, Mathf::Lerp(from, to, t / animTime)});
            co_await NextFrame();
        }
        // The loop ends without writing the last step. With 0.06 second frames its last pass is at
        // t = 0.18, or 40.5 of the 45 degrees; setting the end angle keeps such shortfalls from
        // adding up over many moves.
        rig.SetLocalEulerAngles({euler.x, euler.y, to});
    }
    if (IsGrounded())
        if (CanvasManager* canvas = FindObjectOfType<CanvasManager>()) canvas->Add1Point();
    // Cleared after the roll is complete, so Update next judges the ground at the new face and not
    // at the gap between two faces.
    isJumping = false;
    co_await NextFrame();
    if (shadow) shadow->SetActive(true);
}

Routine Player::CRHop() {
    float half = animTime / 2;
    for (float t = 0; t < half; t += Time::DeltaTime()) {
        SetSphereY(Mathf::Lerp(kRestY, kHopY, t / half));
        co_await NextFrame();
    }
    for (float t = 0; t < half; t += Time::DeltaTime()) {
        SetSphereY(Mathf::Lerp(kHopY, kRestY, t / half));
        co_await NextFrame();
    }
    SetSphereY(kRestY);
}

Routine Player::CRFall() {
    for (float t = 0; t < animTime; t += Time::DeltaTime()) {
        SetSphereY(Mathf::Lerp(kRestY, kFallenY, t / animTime));
        co_await NextFrame();
    }
    SetSphereY(kFallenY);
    GameManagertwis::OnGameEnd();
}

}  // namespace games::twist
