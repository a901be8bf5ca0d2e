/*
 * Turns taps into upward kicks and turns contacts into coins or a death. The manager's state
 * decides what input does, and the two flags behind IsDead make sure that sinking and hitting a
 * bar cannot both kill the bird in one game. Both ways of dying set their flag first and then
 * raise PlayerDied. After a bar hit, the body is frozen, a coroutine releases it half a second
 * later, and the first touch of the ground during game over plays the thud. Physics changes made
 * by a flap wait for the physics step.
 */
#include "games/flapup/PlayerController.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "games/flapup/CameraController.h"
#include "games/flapup/Framework.h"
#include "games/flapup/GameManagerup.h"

namespace games::flapup {

using namespace engine;
using framework::GameState;

namespace {

// These names must match the children that BirdParts creates. "Main" has to stay first, because
// TakeCharacterLook treats kParts[0] as the body; it compares pointers, which works because the
// loop variable comes from this same array.
constexpr const char* kParts[] = {"Main", "RightWing", "LeftWing"};
// The same strings that LookOf in Templates.cpp puts on the bars; a kind missing here would not
// kill the bird.
constexpr const char* kBarTags[] = {"NormalObstacle", "FireObstacle", "IceObstacle", "ElectricObstacle"};
// Seconds an effect lives; degrees per second of the wobble.
constexpr float kEffectSeconds = 5;
constexpr float kWobbleSpeed = 200;

// Takes a pointer to a member, so the sound is looked up only once the manager is known to exist;
// without a manager nothing plays.
void Play(framework::Sound SoundManagerup::*slot) {
    if (auto* s = SoundManagerup::Instance.Get()) s->PlaySound(s->*slot);
}

MeshRenderer* MeshOf(Transform* t) { return t ? t->sceneObject().GetComponent<MeshRenderer>() : nullptr; }

}  // namespace

void PlayerController::OnEnable() {
    // The event belongs to the class, not to one manager, so it can outlast this component; the
    // callback holds a bare this and must be removed in OnDisable.
    stateToken_ = GameManagerup::GameStateChanged.Add(
        this, [this](GameState now, GameState old) { GameManager_GameStateChanged(now, old); });
}

void PlayerController::OnDisable() { GameManagerup::GameStateChanged.RemoveAndClear(stateToken_); }

void PlayerController::Start() {
    TakeCharacterLook();
    if (player) animator_ = player->GetComponent<Animator>();
    body_ = GetComponent<Rigidbody>();
}

// The selected character's meshes on the bird's parts, all in its one material.
void PlayerController::TakeCharacterLook() {
    auto* characters = CharacterManager::Instance.Get();
    const Prefab* look = characters ? characters->CurrentCharacter() : nullptr;
    if (!look || !player) return;
    // A scratch copy of the template to read its meshes from.
    SceneObject* source = Instantiate(*look);
    if (!source) return;
    Transform& from = source->transform();
    MeshRenderer* main = MeshOf(from.Find("Main"));
    // A template without a "Main" child may carry its renderer on the root, as a single body does.
    if (!main) main = source->GetComponent<MeshRenderer>();
    MaterialRef material = main ? main->sharedMaterial() : nullptr;
    for (const char* part : kParts) {
        MeshRenderer* target = MeshOf(player->transform().Find(part));
        if (!target) continue;
        // A template without children is one body: its mesh is the bird's "Main".
        MeshRenderer* mesh = from.childCount() == 0 ? (part == kParts[0] ? main : nullptr) : MeshOf(from.Find(part));
        // A part the template lacks keeps the mesh it already has, but still takes the character's
        // material below, so the bird stays one colour.
        if (mesh) target->SetMesh(mesh->mesh());
        if (material) target->SetSharedMaterial(material);
    }
    DestroyNow(source);
}

GameState PlayerController::State() const {
    auto* manager = gameManager.Get();
    // Without a manager the state reads as Prepare, so taps do nothing.
    return manager ? manager->gameState() : GameState::Prepare;
}

void PlayerController::GameManager_GameStateChanged(GameState newState, GameState oldState) {
    // Only the step from Prepare to Playing counts, so the bird gets its first flap as the game
    // starts and no extra one if Playing is entered from another state.
    if (newState != GameState::Playing || oldState != GameState::Prepare) return;
    hasStarted = true;
    Flap();
}

void PlayerController::Update() {
    GameState state = State();
    // Sunk below the bottom of the screen.
    if (state != GameState::GameOver && !IsDead())
        if (Camera* camera = Camera::main(); camera && camera->WorldToScreenPoint(transform().position()).y < -30) {
            // Set before the event is raised, so that listeners already see a dead bird and the
            // next Update does not raise it again.
            playerFallDown = true;
            if (animator_) animator_->Play(rotate);
            PlayerDied.Raise();
            return;
        }
    if (state == GameState::Playing && Input::GetMouseButtonDown(0)) Flap();
    // The bird moves only vertically.
    Vec3 p = transform().position();
    if (p.x != 0 || p.z != 0) transform().SetPosition({0, p.y, 0});
}

void PlayerController::Flap() {
    Play(&SoundManagerup::flap);
    StartRoutine(CRFlap());
    // A flap during a wobble still kicks the bird but leaves the running wobble alone, so two
    // coroutines never turn the bird at once. The side therefore changes with each wobble, not
    // with each quick tap.
    if (!isFinishRotate) wobble_ = StartRoutine(CRWobble());
}

Routine PlayerController::CRFlap() {
    co_await WaitForFixedUpdate();
    // The velocity is replaced, not added to, so a flap gives the same rise whether the bird was
    // falling fast or already climbing.
    if (body_) body_->SetVelocity({0, jumpForce, 0});
    if (animator_) animator_->SetTrigger(jump);
}

Routine PlayerController::CRWobble() {
    isFinishRotate = true;
    turn = -turn;
    Ref<SceneObject> bird = player;
    // With the defaults, turn goes from 1 to -1 and the first wobble swings to +50 degrees, the
    // next to -50. At 200 degrees per second that is a quarter of a second out and as long back.
    const float target = turn < 0 ? rotateAngle : -rotateAngle;
    float angle = 0;
    // Out to the side, then back to face the camera, while the game is played.
    for (float goal : {target, 0.0f}) {
        // Comparing floats for equality works because MoveTowards stops exactly on the goal. When
        // play ends, this loop falls through for both goals and the line after them straightens
        // the bird at once.
        while (bird && State() == GameState::Playing && angle != goal) {
            angle = Mathf::MoveTowards(angle, goal, kWobbleSpeed * Time::DeltaTime());
            bird->transform().SetLocalEulerAngles({0, angle, 0});
            co_await NextFrame();
        }
    }
    if (bird) bird->transform().SetLocalEulerAngles(Vec3(0));
    isFinishRotate = false;
}

void PlayerController::OnTriggerEnter(Collider& other) {
    // Coins are handled before the test for a dead bird, so one that falls through a coin still
    // collects it.
    if (other.CompareTag("Gold")) {
        Play(&SoundManagerup::item);
        if (auto* coins = CoinManager::Instance.Get()) coins->AddCoins(1);
        Effect(goldParticleTemplate, other.transform().position());
        Destroy(&other.sceneObject());
        return;
    }
    // A bird that already sank or hit a bar passes through whatever it falls into.
    if (IsDead()) return;
    // The camera shakes for whatever trigger a living bird enters, apart from a coin; the tag then
    // decides whether it is deadly.
    if (auto* camera = cameraController.Get()) camera->Shake();
    for (const char* tag : kBarTags)
        if (other.CompareTag(tag)) {
            HitBar(tag);
            return;
        }
}

void PlayerController::HitBar(const std::string& kind) {
    // Set before PlayerDied is raised, so touching the gate's other bar cannot end the game a
    // second time.
    hitObstacle = true;
    PlayerDied.Raise();
    // Stopped where it was hit and held there for a moment.
    transform().SetPosition({0, transform().position().y, 0});
    if (body_) {
        body_->SetVelocity(Vec3(0));
        // A kinematic body ignores gravity, which holds the bird in place until CRDropAfterHit
        // turns this off again.
        body_->SetIsKinematic(true);
    }
    auto* manager = gameManager.Get();
    if (kind == "FireObstacle") {
        if (manager) Effect(manager->fireParticle, transform().position());
        if (player)
            for (const char* part : kParts)
                if (MeshRenderer* r = MeshOf(player->transform().Find(part))) r->SetColor(gray);
    } else if (kind == "IceObstacle") {
        if (manager && manager->iceParticle) {
            // The ice is a child of the bird and is made without Effect, so no timer removes it
            // and it falls along with the bird.
            SceneObject* ice = Instantiate(manager->iceParticle, &transform());
            ice->transform().SetLocalPosition({-0.05f, 0, -0.2f});
            ice->transform().SetLocalRotation(IdentityRotation);
        }
    } else if (kind == "ElectricObstacle") {
        // Parented to the bird, unlike the fire burst, so the sparks go with it when it drops.
        if (manager) Effect(manager->electricParticle, transform().position(), &transform());
    }
    Play(&SoundManagerup::hit);
    StartRoutine(CRDropAfterHit());
}

Routine PlayerController::CRDropAfterHit() {
    co_await WaitForSeconds(0.5);
    if (animator_) animator_->Play(rotate);
    if (body_) body_->SetIsKinematic(false);
}

void PlayerController::OnCollisionEnter(const Collision& collision) {
    // The state test keeps the bird silent while it rests on the ground before the game, and
    // hasHitGround limits the thud to one even if the body bounces.
    if (hasHitGround || State() != GameState::GameOver || !collision.collider ||
        !collision.collider->CompareTag("TheGround"))
        return;
    hasHitGround = true;
    Play(&SoundManagerup::hit);
    Effect(hitGroundParticleTemplate, transform().position() - Vec3(0, 1, 0));
}

// A clone of a particle template, played at once and gone after five seconds.
void PlayerController::Effect(const Prefab& effect, Vec3 position, Transform* parent) {
    // An effect that was not set in the scene is skipped.
    if (!effect) return;
    SceneObject* clone = Instantiate(effect, position, IdentityRotation, parent);
    if (!clone) return;
    if (auto* particles = clone->GetComponent<ParticleSystem>()) particles->Play();
    Destroy(clone, kEffectSeconds);
}

}  // namespace games::flapup
