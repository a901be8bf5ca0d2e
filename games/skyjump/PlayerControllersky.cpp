#include "games/skyjump/PlayerControllersky.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/ui/EventSystem.h"
#include "games/skyjump/Framework.h"
#include "games/skyjump/GameManagersky.h"
#include "games/skyjump/PlaneControllersky.h"
#include "games/skyjump/PlayerInvisibleDetectorsky.h"

namespace games::skyjump {

using namespace engine;
using framework::GameState;

namespace {
bool PointerOverUi() {
    auto* events = EventSystem::current();
    return events && events->IsPointerOverUI();
}
// How far below its feet the player looks for a plane at the end of a hop, units.
constexpr float kLandingReach = 5;
}  // namespace

void PlayerControllersky::OnEnable() {
    stateToken_ = GameManagersky::GameStateChanged.Add(this, [this](GameState now, GameState old) {
        if (now == GameState::Playing && old == GameState::Prepare) StartRoutine(AppearAndEnableTouch());
    });
}

void PlayerControllersky::OnDisable() { GameManagersky::GameStateChanged.RemoveAndClear(stateToken_); }

void PlayerControllersky::Start() {
    body_ = GetComponent<Rigidbody>();
    animator_ = GetComponent<Animator>();
    if (body_) body_->SetIsKinematic(true);
    // It waits above the start plane until the game starts.
    transform().Translate(Vec3(0, 15, 0), Space::World);
    UseSelectedCharacter();
}

void PlayerControllersky::UseSelectedCharacter() {
    auto* characters = CharacterManagersky::Instance.Get();
    const Prefab* look = characters ? characters->CurrentCharacter() : nullptr;
    if (!look) return;
    // The clone takes the stand-in's name and place, so the jump clip animates it.
    std::string name = childPlayer ? childPlayer->name : "Model";
    if (childPlayer) DestroyNow(childPlayer.Get());
    SceneObject* model = Instantiate(*look, &transform());
    if (!model) return;
    model->name = name;
    model->transform().SetLocalPosition(Vec3(0));
    model->transform().SetLocalRotation(IdentityRotation);
    model->AddComponent<PlayerInvisibleDetectorsky>();
    childPlayer = model;
}

Routine PlayerControllersky::AppearAndEnableTouch() {
    co_await WaitForSeconds(0.5f);
    // Drops onto the start plane, which slides into place meanwhile.
    if (body_) {
        body_->SetIsKinematic(false);
        body_->SetVelocity({0, -20, 0});
    }
    co_await WaitForSeconds(waitTimeToEnableTouch + 0.3f);
    touchDisable = false;
}

void PlayerControllersky::Update() {
    auto* manager = gameManager.Get();
    if (!manager) return;
    GameState state = manager->gameState();
    // A fallen player drops at a steady pace once below the planes.
    if (state == GameState::GameOver && transform().position().y <= -3 && body_ && !body_->isKinematic())
        body_->SetVelocity({0, -10, 0});
    if (state == GameState::Playing && !isTouched && !touchDisable && Input::GetMouseButtonDown(0) && !PointerOverUi())
        Hop();
}

float PlayerControllersky::HopSeconds() const { return playerJump ? std::max(playerJump->length(), 0.01f) : 0.3f; }

void PlayerControllersky::Hop() {
    if (auto* sound = SoundManagersky::Instance.Get()) sound->PlaySound(sound->jump);
    ++count;
    if (body_) body_->SetIsKinematic(true);
    if (animator_ && playerJump) animator_->SetTrigger(playerJump->name());
    // It stops riding its plane.
    transform().SetParent(nullptr, true);
    if (move_) StopRoutine(move_);
    move_ = StartRoutine(MovePlayer());
    isTouched = true;
}

Routine PlayerControllersky::MovePlayer() {
    Vec3 start = transform().position();
    float jump = gameManager ? gameManager->jumpDistance : 3;
    hopEnd_ = start + Vec3(0, 0, jump);
    float length = HopSeconds();
    for (float t = 0; t < length;) {
        co_await NextFrame();
        t += Time::DeltaTime();
        transform().SetPosition(Lerp(start, hopEnd_, std::clamp(t / length, 0.0f, 1.0f)));
    }
    move_ = {};
}

void PlayerControllersky::OnAnimationEnd() {
    if (!isTouched) return;
    // The hop ends where it was aimed, whichever of the clip and the move ends first.
    if (move_) {
        StopRoutine(move_);
        move_ = {};
        transform().SetPosition(hopEnd_);
    }
    // Straight down from just above the feet. Anything but a plane (gold, the start
    // plane, a stray collider) is looked past, so every hop ends in a landing or a fall.
    Vec3 origin = transform().position() + Vec3(0, 0.5f, 0);
    for (const RaycastHit& hit : Physics::RaycastAll(origin, Vec3(0, -1, 0), kLandingReach, Physics::DefaultRaycastLayers,
                                                     QueryTriggerInteraction::Ignore)) {
        if (!hit.collider || !hit.collider->CompareTag("Plane")) continue;
        if (auto* plane = hit.collider->GetComponent<PlaneControllersky>()) {
            Land(*plane);
            return;
        }
    }
    if (body_) body_->SetIsKinematic(false);
    Die(DeathType::Fall);
}

void PlayerControllersky::Land(PlaneControllersky& plane) {
    transform().SetParent(&plane.transform(), true);
    plane.Bounce();
    if (auto* bank = ScoreManagersky::Instance.Get()) bank->AddScore(int(plane.type));
}

void PlayerControllersky::Die(DeathType deathType) { PlayerDied.Raise(deathType); }

const MethodTable* PlayerControllersky::Methods() const {
    static const MethodTable table{{{"OnAnimationEnd", &PlayerControllersky::OnAnimationEnd}}};
    return &table;
}

}  // namespace games::skyjump
