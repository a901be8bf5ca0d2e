/*
 * Moves the dart while the game is playing and turns its trigger contacts into coins, points or
 * death. Update derives both the path and the tilt from upSpeed, and OnTriggerEnter sorts contacts
 * by tag. Both ways of scoring end in ShrinkRing, which records the ring so that AlreadyScored
 * turns down later contacts with it. Death has two steps: PlayerDied is raised at once, and CRDie
 * shows the burst and hides the dart shortly after.
 */
#include "games/wavytrip/PlayerControllerWavy.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "games/wavytrip/Framework.h"
#include "games/wavytrip/GameManagerWavy.h"

namespace games::wavytrip {

using namespace engine;
using framework::GameState;

namespace {
// Takes a pointer to member, so the sound is read only once the sound manager is known to exist.
void Play(framework::Sound SoundManagerWavy::*slot) {
    if (auto* s = SoundManagerWavy::Instance.Get()) s->PlaySound(s->*slot);
}
void AddScore(int points) {
    if (auto* bank = ScoreManagerWavy::Instance.Get()) bank->AddScore(points);
}
float ClipLength(const ClipPtr& clip) { return clip ? clip->length() : 0; }
// Held finger, mouse button or Space: the lift.
bool Held() { return Input::GetMouseButton(0) || Input::GetButton("Jump"); }
}  // namespace

void PlayerControllerWavy::Start() {
    // The chosen dart's mesh and material, in place of the scene's stand-in.
    if (auto* characters = CharacterManagerWavy::Instance.Get())
        if (const Prefab* look = characters->CurrentCharacter(); look && dartRenderer) {
            SceneObject* shown = Instantiate(*look);
            if (auto* source = shown ? shown->GetComponentInChildren<MeshRenderer>(true) : nullptr) {
                dartRenderer->SetMesh(source->mesh());
                dartRenderer->SetSharedMaterial(source->sharedMaterial());
            }
            DestroyNow(shown);
        }
    // Comes after the swap above, because DartColor reads the material the dart now has.
    if (trailRenderer) trailRenderer->material().SetColor("_TintColor", DartColor());
    upSpeed = 0;
}

Color PlayerControllerWavy::DartColor() const {
    const Renderer* r = dartRenderer.Get();
    return r && r->sharedMaterial() ? r->sharedMaterial()->color() : Colors::White;
}

void PlayerControllerWavy::Update() {
    auto* manager = gameManager.Get();
    if (!manager || manager->gameState() != GameState::Playing) return;
    float dt = Time::DeltaTime();
    // With the defaults, holding from rest cancels the sinking after 0.25 s (lift 10) and reaches
    // the limit after about 0.63 s (lift 25, climbing at 15). The limit is tested before the step,
    // so lift can pass it for one frame.
    if (Held())
        upSpeed = upSpeed < speedLimited ? upSpeed + speedFactor * dt : speedLimited;
    else
        upSpeed = upSpeed > 0 ? upSpeed - speedFactor * dt : 0;
    Vec3 v = Velocity();
    transform().Translate(v * dt, Space::World);
    float length = glm::length(v);
    float angle = 0;
    if (length >= 1e-15f) angle = glm::degrees(std::acos(std::clamp(v.x / length, -1.0f, 1.0f)));
    // acos gives no sign, so sinking flips it: without lift the velocity is (10, -10) and the
    // angle -45, at lift 25 it is (10, 15) and about 56.
    if (v.y < 0) angle = -angle;
    transform().SetRotation(Euler(0, 0, angle));
}

void PlayerControllerWavy::OnTriggerEnter(Collider& other) {
    SceneObject& o = other.sceneObject();
    if (other.CompareTag("Gold")) {
        TakeGold(o);
    } else if (other.CompareTag("Score") && !hittedScoreCenter) {
        if (AlreadyScored(o)) return;
        ScoreEdge(o);
    } else if (other.CompareTag("ScoreCenter") && !hittedScore) {
        // The centre zone is a child object, while scoring and shrinking work on the ring itself.
        Transform* ring = o.transform().parent();
        if (!ring || AlreadyScored(ring->sceneObject())) return;
        ScoreCentre(ring->sceneObject());
    } else if (other.CompareTag("Obstacle")) {
        // Touching several pieces, or one piece again, is still one death.
        auto* manager = gameManager.Get();
        if (dying_ || (manager && manager->gameState() == GameState::GameOver)) return;
        dying_ = true;
        Die();
        StartRoutine(CRDie());
    }
}

void PlayerControllerWavy::OnTriggerExit(Collider& other) {
    // Leaving either zone clears both flags, even with the dart still inside the other one; from
    // then on scoredRings_ alone keeps the ring from scoring again.
    if (other.CompareTag("Score") || other.CompareTag("ScoreCenter")) hittedScore = hittedScoreCenter = false;
}

void PlayerControllerWavy::Die() {
    if (PlayerDied.Count() > 0) PlayerDied.Raise();
}

void PlayerControllerWavy::TakeGold(SceneObject& gold) {
    if (auto* coins = CoinManagerWavy::Instance.Get()) coins->AddCoins(1);
    Play(&SoundManagerWavy::coin);
    if (auto* manager = gameManager.Get(); manager && manager->hitGold)
        if (SceneObject* burst = Instantiate(manager->hitGold, gold.transform().position(), IdentityRotation)) {
            if (auto* particles = burst->GetComponent<ParticleSystem>()) particles->Play();
            Destroy(burst, 1);
        }
    // Removed last, since the burst above takes its position from the piece.
    DestroyNow(&gold);
}

void PlayerControllerWavy::ScoreEdge(SceneObject& ring) {
    hittedScore = true;
    AddScore(1);
    Play(&SoundManagerWavy::score);
    if (auto* manager = gameManager.Get()) manager->combo = 0;
    ShrinkRing(ring);
}

void PlayerControllerWavy::ScoreCentre(SceneObject& ring) {
    hittedScoreCenter = true;
    auto* manager = gameManager.Get();
    // Raised before it is used: the first clean pass in a row gives 2 points, the second 3, the
    // third 4.
    int combo = manager ? ++manager->combo : 1;
    AddScore(combo + 1);
    Play(&SoundManagerWavy::bigScore);
    // The flash lives longer as the combo grows: with clips of 0.6 s and 0.3 s it lasts 0.4 s at
    // combo 1, 0.5 s at 2 and its full 0.6 s from 3 on.
    if (manager && manager->scoreParticle)
        if (SceneObject* flash = Instantiate(manager->scoreParticle, ring.transform().position(), Euler(0, 90, 0)))
            Destroy(flash, std::min(ClipLength(manager->scoreParticleScale),
                                    ClipLength(manager->scoreCircleScaleSmaller) + float(combo) / 10));
    ShrinkRing(ring);
}

void PlayerControllerWavy::ShrinkRing(SceneObject& ring) {
    // The ring stays in the scene while it shrinks, so it is recorded before anything else.
    scoredRings_.push_back(&ring);
    auto* manager = gameManager.Get();
    const ClipPtr& shrink = manager ? manager->scoreCircleScaleSmaller : ClipPtr{};
    // The animator state must bear the clip's own name, as the ring template gives it.
    if (auto* animator = ring.GetComponent<Animator>(); animator && shrink) animator->Play(shrink->name());
    Destroy(&ring, ClipLength(shrink));
}

bool PlayerControllerWavy::AlreadyScored(const SceneObject& ring) {
    // Rings destroyed since the last call read null and are dropped, which keeps the list short.
    std::erase_if(scoredRings_, [](const Ref<SceneObject>& r) { return !r; });
    return std::any_of(scoredRings_.begin(), scoredRings_.end(),
                       [&](const Ref<SceneObject>& r) { return r.Get() == &ring; });
}

Routine PlayerControllerWavy::CRDie() {
    co_await WaitForSeconds(0.1f);
    auto* manager = gameManager.Get();
    if (manager && manager->playerDie)
        if (SceneObject* burst = Instantiate(manager->playerDie, transform().position(), IdentityRotation)) {
            if (auto* particles = burst->GetComponent<ParticleSystem>()) {
                // The burst does not play on awake, so the colour is in place before its first
                // particle.
                particles->main.startColor = DartColor();
                particles->Play();
            }
            Destroy(burst, 2);
        }
    Play(&SoundManagerWavy::gameOver);
    sceneObject().SetActive(false);
}

}  // namespace games::wavytrip
