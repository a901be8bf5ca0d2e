/*
 * Drives the runner and turns the column beneath it. Start puts on the selected look and starts
 * the score routine, which idles until play begins; the change from Prepare to Playing sets the
 * run flags and turns the runner forward. Update then checks for a fall behind, looks ahead for a
 * blocking branch and turns taps into quarter turns, while OnTriggerEnter handles crashes and
 * coins. The public flags are shared state: the parent, the camera and the manager's routines read
 * them to decide whether to move, place or clear.
 */
#include "games/branches/PlayerControllerbran.h"

#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/EventSystem.h"
#include "games/branches/Framework.h"
#include "games/branches/GameManagerbran.h"
#include "games/branches/ParentPlayerControllerbran.h"

namespace games::branches {

using namespace engine;
using framework::GameState;

namespace {
SoundManagerbran* Sounds() { return SoundManagerbran::Instance.Get(); }
void Play(framework::Sound SoundManagerbran::*slot) {
    if (auto* s = Sounds()) s->PlaySound(s->*slot);
}
bool PointerOverUi() {
    auto* events = EventSystem::current();
    return events && events->IsPointerOverUI();
}
}  // namespace

void PlayerControllerbran::OnEnable() {
    // GameStateChanged is static and the handler captures this, so the token is kept for OnDisable
    // to remove it.
    stateToken_ = GameManagerbran::GameStateChanged.Add(
        this, [this](GameState now, GameState old) { GameManager_GameStateChanged(now, old); });
}

void PlayerControllerbran::OnDisable() { GameManagerbran::GameStateChanged.RemoveAndClear(stateToken_); }

void PlayerControllerbran::Start() {
    // The look of the selected character, in place of the scene's stand-in.
    if (auto* characters = CharacterManagerbran::Instance.Get())
        if (const Prefab* look = characters->CurrentCharacter()) {
            if (model) DestroyNow(model.Get());
            SceneObject* m = Instantiate(*look, &transform());
            m->name = "Model";
            m->transform().SetLocalPosition(Vec3(0));
            m->transform().SetLocalRotation(IdentityRotation);
            model = m;
        }
    // Face the camera until the run starts.
    transform().SetLocalRotation(Euler(0, 180, 0));
    if (auto* bank = ScoreManagerbran::Instance.Get()) bank->Reset();
    dirTurn = 1;
    dirRotate = {1, 0, 0};
    StartRoutine(CRScore());
}

void PlayerControllerbran::GameManager_GameStateChanged(GameState newState, GameState oldState) {
    // Only the first start of play counts. Setting the two flags releases the parent, the camera
    // and the manager's trunk routines together.
    if (newState != GameState::Playing || oldState != GameState::Prepare) return;
    isPlayerRunning = true;
    touchDisable = false;
    if (!isPlayerRotated) {
        isPlayerRotated = true;
        StartRoutine(CRTurnAround());
    }
}

void PlayerControllerbran::Update() {
    auto* manager = gameManager.Get();
    if (!manager) return;
    GameState state = manager->gameState();
    // Fallen behind the left edge of the screen.
    if (isPlayerRunning && state != GameState::GameOver)
        if (Camera* camera = Camera::main())
            if (camera->WorldToScreenPoint(transform().position()).x < -70) {
                PlayerDie.Raise();
                return;
            }
    if (state == GameState::Playing) {
        if (!isRotatingTrunk) {
            RaycastHit hit;
            // The ray reaches 0.5 ahead and the scene's trigger sphere only 0.25, so a branch met
            // head-on blocks the runner before it can count as a hit. The flag is left alone
            // during a turn, so a runner that was blocked when the turn began is not killed by a
            // branch swinging past.
            if (!Physics::Raycast(transform().position() + Vec3(0, 0.5f, 0), Vec3(1, 0, 0), hit, 0.5f))
                isBlockedByBranch = false;
            else if (hit.collider && hit.collider->CompareTag("Branch"))
                isBlockedByBranch = true;
        }
        if (Input::GetMouseButtonDown(0) && !touchDisable && !PointerOverUi()) {
            ++checkRotateTrunk;
            if (checkRotateTrunk > 0) {
                // A tap during a turn counts but changes nothing: the new turn ends at once.
                if (!isRotatingTrunk) rotateAngle = dirRotate.x > 0 ? 90.0f : -90.0f;
                // The axis is passed by value, so a direction flip below affects the next turn and
                // not the one under way.
                StartRoutine(CRRotateTrunk(dirRotate));
            }
        }
    }
    // The turn direction flips at every multiple of changeRotateDirectionScore.
    auto* bank = ScoreManagerbran::Instance.Get();
    int score = bank ? bank->Score : 0;
    // A score such as 20 stays for about a second; check keeps the direction from flipping back on
    // every frame of it, and the three-second delay outlasts that score.
    if (score != 0 && score % manager->changeRotateDirectionScore == 0 && check) {
        check = false;
        dirTurn = -dirTurn;
        dirRotate = dirTurn < 0 ? Vec3(-1, 0, 0) : Vec3(1, 0, 0);
        Invoke("ArmCheck", 3);
    }
}

void PlayerControllerbran::OnTriggerEnter(Collider& other) {
    if (other.CompareTag("Branch") && !isBlockedByBranch && isPlayerRunning && !touchDisable) {
        Play(&SoundManagerbran::hitTrunk);
        if (auto* parent = parentPlayerController.Get()) {
            Vec3 p = parent->transform().position();
            // The parent is pushed sideways the way the top of the column turns: a turn about +X
            // carries the top toward +Z, hence 0.7, and the opposite turn gives -0.7.
            StartRoutine(CRMoveParent({p.x, p.y, dirRotate.x > 0 ? 0.7f : -0.7f}, 0.3f));
        }
        // Both flags change before the event is raised, so a second branch touched in the same
        // crash fails the test above and the death is handled once.
        isPlayerRunning = false;
        touchDisable = true;
        StartRoutine(CRDie());
        PlayerDie.Raise();
    } else if (other.CompareTag("Gold")) {
        Play(&SoundManagerbran::coin);
        if (auto* coins = CoinManagerbran::Instance.Get()) coins->AddCoins(1);
        // The burst needs the coin's position, so it comes before the coin is destroyed;
        // destroying it at once keeps it from being taken twice.
        BurstAt(other.transform().position());
        DestroyNow(&other.sceneObject());
    }
}

void PlayerControllerbran::BurstAt(Vec3 position) {
    if (!coinParticle) return;
    // The template's own rotation, at the coin's place.
    SceneObject* effect = Instantiate(coinParticle);
    if (!effect) return;
    effect->transform().SetPosition(position);
    if (auto* particles = effect->GetComponent<ParticleSystem>()) {
        particles->Simulate(0.5f, true);
        particles->Play();
    }
    Destroy(effect, timeToDestroyParticle);
}

Routine PlayerControllerbran::CRTurnAround() {
    float sum = 0;
    while (sum < 90) {
        float step = 200 * Time::DeltaTime();
        sum += step;
        transform().Rotate(Vec3(0, -1, 0), step, Space::World);
        co_await NextFrame();
    }
    // The loop can overshoot 90 degrees by part of a frame's step, so the final heading is set
    // exactly.
    transform().SetLocalRotation(Euler(0, 90, 0));
}

// Turns the column by rotateAngle, about 0.18 seconds for 90 degrees at 500 per second. The axis
// carries the direction, so step stays positive and only sum is signed: for a target of -90, a
// step of 10 takes sum to -10.
Routine PlayerControllerbran::CRRotateTrunk(Vec3 axis) {
    if (isRotatingTrunk) co_return;
    auto* manager = gameManager.Get();
    if (!manager) co_return;
    isRotatingTrunk = true;
    Play(&SoundManagerbran::rotateTrunk);
    fixedAngle += rotateAngle;
    float target = rotateAngle, sum = 0;
    Ref<GameManagerbran> column = manager;
    while (column && (target > 0 ? sum < target : sum > target)) {
        float step = column->trunkRotatingSpeed * Time::DeltaTime();
        step = std::min(step, target > 0 ? target - sum : sum - target);
        column->transform().Rotate(axis, step, Space::World);
        sum += target > 0 ? step : -step;
        co_await NextFrame();
    }
    // Many small rotations gather rounding error. fixedAngle adds up whole quarter turns, so
    // setting it here keeps the column square however many turns were made.
    if (column) column->transform().SetLocalRotation(Euler(fixedAngle, 0, 0));
    isRotatingTrunk = false;
}

Routine PlayerControllerbran::CRMoveParent(Vec3 target, float seconds) {
    float elapsed = 0;
    Ref<ParentPlayerControllerbran> parent = parentPlayerController;
    while (parent && elapsed < seconds) {
        elapsed += Time::DeltaTime();
        Vec3 from = parent->transform().position();
        // Each step starts from the current position with a growing fraction, so the move closes
        // in faster than a straight slide. With three equal frames the fractions are 1/3, 2/3 and
        // 1.
        parent->transform().SetPosition(Lerp(from, target, elapsed / seconds));
        co_await NextFrame();
    }
    if (parent) parent->transform().SetPosition(target);
}

Routine PlayerControllerbran::CRDie() {
    // The tumble: the runner spins over backwards and sinks.
    float elapsed = 0;
    while (elapsed < dieAnimLength && model) {
        elapsed += Time::DeltaTime();
        model->transform().SetLocalEulerAngles({-200 * elapsed / dieAnimLength, 0, 0});
        co_await NextFrame();
    }
    // With the tumble of 0.4 seconds this makes about 2 seconds before the flag returns. That does
    // not revive the runner, as movement, placing and scoring also test for game over and
    // touchDisable stays set.
    co_await WaitForSeconds(4 * dieAnimLength);
    // Lets the removal scheduler clear the column.
    isPlayerRunning = true;
    if (model) model->SetActive(false);
}

Routine PlayerControllerbran::CRScore() {
    float timer = 0;
    for (;;) {
        auto* manager = gameManager.Get();
        if (!manager || manager->gameState() == GameState::GameOver) co_return;
        // Time spent blocked behind a branch or waiting out a turn counts too, since
        // isPlayerRunning stays true through both.
        if (manager->gameState() == GameState::Playing && isPlayerRunning) {
            timer += Time::DeltaTime();
            if (timer >= 1) {
                if (auto* bank = ScoreManagerbran::Instance.Get()) bank->AddScore(1);
                timer = 0;
            }
        }
        co_await NextFrame();
    }
}

const MethodTable* PlayerControllerbran::Methods() const {
    static const MethodTable table{{{"ArmCheck", &PlayerControllerbran::ArmCheck}}};
    return &table;
}

}  // namespace games::branches
