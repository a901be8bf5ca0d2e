/*
 * Carries the runner along the path and ends the run when the ground is gone. CRRun waits for the
 * Playing state, then moves by dir each frame, while Update probes the ground just behind the
 * runner and, on a corner tile, starts CRTurn and switches dir. Heading and direction change
 * separately: CRTurn spreads the rotation over several frames, while dir changes at one exact
 * point. A missed probe leads to Fall, which ends the game and starts CRFall.
 */
#include "games/crossy/PlayerControllercrosy.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "games/crossy/Framework.h"
#include "games/crossy/GameManagercrosy.h"
#include "games/crossy/PlaneControllercrosy.h"

namespace games::crossy {

using namespace engine;
using framework::GameState;

namespace {
bool Unturned(Quat q) { return std::fabs(glm::dot(q, IdentityRotation)) > 0.999999f; }
}  // namespace

void PlayerControllercrosy::Start() {
    TakeCharacterLook();
    dir = {0, 0, 1};
    if (auto* m = gameManager.Get()) {
        Vec3 size = TemplateBounds(m->normalSummerPlaneTemplate).size();
        zPlaneScale = size.z;
        xPlaneScale = size.x;
    }
    // This comes to (length - width) / 2, the distance from a corner's centre to the centre line
    // of the next run: 1 for a tile 4 long and 2 wide.
    fixDistance = xPlaneScale / 2 + (zPlaneScale / 2 - xPlaneScale);
    if (auto* body = playerChild ? playerChild->GetComponentInChildren<Renderer>() : nullptr)
        zPlayerScale = body->bounds().size().z;
    StartRoutine(CRRun());
}

void PlayerControllercrosy::TakeCharacterLook() {
    auto* characters = CharacterManagercrosy::Instance.Get();
    const Prefab* look = characters ? characters->CurrentCharacter() : nullptr;
    if (!look || !playerChild) return;
    if (Transform* old = playerChild->transform().Find("Model")) DestroyNow(&old->sceneObject());
    SceneObject* model = Instantiate(*look, &playerChild->transform());
    if (!model) return;
    model->name = "Model";
    model->transform().SetLocalPosition(Vec3(0));
    model->transform().SetLocalRotation(IdentityRotation);
}

void PlayerControllercrosy::Update() {
    auto* m = gameManager.Get();
    if (!m || m->gameOver) return;
    const Vec3 p = transform().position();
    // The probe starts one unit up and 0.3 behind the runner's back, so the fall comes once the
    // back has left the tile, not the front.
    raycastPoint = Unturned(transform().rotation()) ? Vec3(0, 1, -0.3f - zPlayerScale / 2)
                                                    : Vec3(zPlayerScale / 2 + 0.3f, 1, 0);
    // Coins and score counters are triggers: the probe looks for ground only.
    RaycastHit hit;
    if (!Physics::Raycast(p + raycastPoint, Vec3(0, -1, 0), hit, 5, Physics::AllLayers,
                          QueryTriggerInteraction::Ignore)) {
        Fall();
        return;
    }
    auto* corner = hit.collider ? hit.collider->GetComponentInParent<PlaneControllercrosy>() : nullptr;
    if (!corner || !corner->isTheLastPlane) return;
    const Vec3 c = corner->transform().position();
    if (dir.z > 0) {
        isRotateForward = false;
        if (p.z >= c.z - zPlaneScale && !isRotateLeft) {
            // Set so that the following frames on this corner don't start a second turn.
            isRotateLeft = true;
            StartRoutine(CRTurn(Vec3(0, -1, 0)));
        }
        if (p.z >= c.z + fixDistance) {
            // A frame may overshoot the switch point: for a corner at z = 40 and fixDistance 1, a
            // runner at 41.2 goes back to 41, so the error doesn't build up over the corners.
            transform().SetPosition({p.x, p.y, c.z + fixDistance});
            dir = {-1, 0, 0};
            // Cleared along with the switch of dir: the next frame would otherwise take the
            // left-run branch on this same corner and start turning back.
            corner->isTheLastPlane = false;
        }
    } else {
        isRotateLeft = false;
        if (p.x <= c.x + zPlaneScale && !isRotateForward) {
            isRotateForward = true;
            StartRoutine(CRTurn(Vec3(0, 1, 0)));
        }
        if (p.x <= c.x - fixDistance) {
            transform().SetPosition({c.x - fixDistance, p.y, p.z});
            dir = {0, 0, 1};
            corner->isTheLastPlane = false;
        }
    }
}

void PlayerControllercrosy::Fall() {
    auto* m = gameManager.Get();
    if (playerChild)
        if (auto* animator = playerChild->GetComponent<Animator>()) animator->SetEnabled(false);
    // The tile a tap would have stopped stops where it is.
    if (m && m->listIndex >= 0 && m->listIndex < int(m->listMovingPlane.size()))
        if (auto* pending = m->listMovingPlane[size_t(m->listIndex)].Get()) pending->stopMoving = true;
    // The camera and the tap handling both stop on this.
    isRunning = false;
    if (m && !m->gameOver) m->GameOver();
    StartRoutine(CRFall(fallDelay));
}

Routine PlayerControllercrosy::CRRun() {
    for (;;) {
        auto* m = gameManager.Get();
        if (!m || m->gameOver) co_return;
        if (m->gameState() == GameState::Playing) break;
        co_await NextFrame();
    }
    isRunning = true;
    for (;;) {
        auto* m = gameManager.Get();
        if (!m || m->gameOver) co_return;
        // World space keeps the path straight while CRTurn is rotating the runner.
        transform().Translate(dir * (movingSpeed * Time::DeltaTime()), Space::World);
        co_await NextFrame();
    }
}

Routine PlayerControllercrosy::CRTurn(Vec3 axis) {
    float sum = 0;
    // The last step can pass 90 degrees, for example from 88 to 93, so the exact heading is set
    // after the loop.
    while (sum < 90) {
        float step = rotatingSpeed * Time::DeltaTime();
        sum += step;
        transform().Rotate(axis, step, Space::World);
        co_await NextFrame();
    }
    // Exactly on the new run: facing -X after a turn about the downward axis, +Z after
    // one about the upward axis.
    transform().SetRotation(Euler(0, axis.y < 0 ? 270.0f : 0.0f, 0));
}

Routine PlayerControllercrosy::CRFall(float delay) {
    PlayerDie.Raise();
    co_await WaitForSeconds(delay);
    PlaySound(&SoundManagercrosy::gameOver);
    if (auto* body = playerChild ? playerChild->GetComponent<Rigidbody>() : nullptr) {
        body->SetIsKinematic(false);
        body->SetVelocity({0, -fallSpeed, 0});
    }
}

}  // namespace games::crossy
