/*
 * Runs the player craft from set-up to crash. Start reads the tunnel size, colours the effects and
 * schedules DelayRun; the change to Playing then resets the distance marks and the speed. While
 * playing, Update awards distance points and hands over to MoveByTouch, which sets speed and
 * position. Physics callbacks do the rest: a solid hit leads to Crash, and a trigger means a coin
 * or a passed obstacle.
 */
#include "games/comet/PlayerControllerShip.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/PhysicsTypes.h"
#include "engine/render/Renderer.h"
#include "games/comet/CameraControllerShip.h"
#include "games/comet/GameManagerShip.h"
#include "games/comet/InputManagerShip.h"
#include "games/comet/RoadManager.h"

namespace games::comet {

using namespace engine;

namespace {
Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
}  // namespace

void PlayerControllerShip::Awake() {
    // A craft made while another holds Instance does not take it over, so code that needs the
    // current craft asks GameManagerShip::playerControllership.
    if (!Instance) Instance = this;
}

void PlayerControllerShip::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

void PlayerControllerShip::OnEnable() {
    // The handler captures this, so OnDisable must remove it by its token before the craft goes
    // away.
    stateToken_ = GameManagerShip::GameStateChanged.Add(
        this, [this](GameState now, GameState old) { GameManager_GameStateChanged(now, old); });
}

void PlayerControllerShip::OnDisable() { GameManagerShip::GameStateChanged.RemoveAndClear(stateToken_); }

const MethodTable* PlayerControllerShip::Methods() const {
    // Invoke finds DelayRun by this text, so the name here and the one in Start must match.
    static const MethodTable table{{{"DelayRun", &PlayerControllerShip::DelayRun}}};
    return &table;
}

void PlayerControllerShip::Start() {
    // The selection ring's copies of a character are only shown, never flown: held by
    // their transforms, so touching neighbours never push each other off the ring.
    auto* manager = GameManagerShip::Instance.Get();
    if (manager && manager->playerControllership.Get() != this) {
        if (auto* body = GetComponent<Rigidbody>()) body->SetIsKinematic(true);
        return;
    }
    speed = 0;
    auto* character = GetComponent<CharacterShip>();
    Color color = character ? character->charColor : Colors::White;
    if (SceneObject* effect = SceneObject::FindWithTag("ParticleSystem")) {
        particle = effect->GetComponent<ParticleSystem>();
        if (particle) particle->main.startColor = WithAlpha(color, 1);
    }
    rigiBody = GetComponent<Rigidbody>();
    if (transform().childCount() > 0) {
        if (auto* r = transform().GetChild(0)->sceneObject().GetComponent<Renderer>()) {
            // Extents are half sizes, hence the doubling.
            Vec3 size = r->bounds().extents * 2.0f;
            sizeX = size.x;
            sizeY = size.y;
        }
    }
    if (auto* road = RoadManager::Instance.Get()) {
        sizeXRoad = road->tunnelWidth;
        sizeYRoad = road->tunnelHeight;
    }
    if (manager) speed = manager->minMoveSpeed;
    for (TrailRenderer* trail : sceneObject().GetComponentsInChildren<TrailRenderer>()) {
        // The trail fades from 70% opaque at its start to fully clear at its end, in the
        // character's colour.
        trail->startColor = WithAlpha(color, 0.7f);
        trail->endColor = WithAlpha(color, 0);
    }
    Invoke("DelayRun", 0.1f);
}

void PlayerControllerShip::GameManager_GameStateChanged(GameState newState, GameState) {
    if (newState != GameState::Playing) return;
    rigiBody = GetComponent<Rigidbody>();
    // Both marks start at the craft's present z, so neither score nor speed counts distance from
    // before play began.
    originalPosZ = prePosZ = transform().position().z;
    if (auto* manager = GameManagerShip::Instance.Get()) speed = manager->minMoveSpeed;
}

void PlayerControllerShip::Update() {
    auto* manager = GameManagerShip::Instance.Get();
    if (!manager || manager->gameState() != GameState::Playing || !isRun || crashed_) return;
    float z = transform().position().z;
    // At most one award a frame, and the next distance counts from the z reached. With an award
    // distance of 1, going from 4.0 to 5.1 scores once and the next award comes at 6.1.
    if (manager->scoreMode() == ScoreMode::Distance && z - prePosZ >= manager->distanceGetScore()) {
        if (auto* score = ScoreManagerShip::Instance.Get()) score->AddScore(manager->plusScore());
        prePosZ = z;
    }
    MoveByTouch();
}

void PlayerControllerShip::MoveByTouch() {
    auto* manager = GameManagerShip::Instance.Get();
    if (!manager) return;
    for (int i = 0; i < std::min(2, transform().childCount()); ++i)
        if (auto* r = transform().GetChild(i)->sceneObject().GetComponent<Renderer>()) r->material().SetColor(Colors::White);
    float dt = Time::DeltaTime();
    Vec3 p = transform().position();
    // Speed is worked out afresh from the distance since play started. With a lowest speed of 3,
    // an index of 0.1 and a highest of 10, it is 5 after 20 units and stays at 10 from 70 units
    // on.
    if (manager->accelMode() == AccelerationMode::Distance)
        speed = std::clamp(manager->minMoveSpeed + (p.z - originalPosZ) * manager->accelIndex, manager->minMoveSpeed,
                           manager->maxMoveSpeed);
    p += transform().forward() * dt * speed;
    auto* input = InputManagerShip::Instance.Get();
    if (input && input->touchX != 0) p.x += input->touchX * dt * speed;
    // Measured with the craft's own size, so no part of it leaves the tunnel.
    p.x = std::clamp(p.x, sizeX / 2 - sizeXRoad / 2, sizeXRoad / 2 - sizeX / 2);
    // A craft 1 high in a tunnel 4 high keeps its centre between -1.5 and 1.5. The clamp needs a
    // model no larger than the tunnel, or its lower bound would pass the upper one.
    p.y = std::clamp(p.y, sizeY / 2 - sizeYRoad / 2, sizeYRoad / 2 - sizeY / 2);
    transform().SetPosition(p);
}

void PlayerControllerShip::Die() { PlayerDied.Raise(); }

void PlayerControllerShip::OnCollisionEnter(const Collision& collision) {
    if (collision.collider && collision.collider->sceneObject().tag == "Enemy") Crash();
}

void PlayerControllerShip::Crash() {
    // Touching two obstacles, or one twice, is one crash.
    if (crashed_) return;
    // Set before Die(), so listeners of PlayerDied already see crashed() as true.
    crashed_ = true;
    Die();
    // Steps back by one frame's travel, so the burst placed next appears in front of the obstacle
    // and not inside it.
    transform().Translate(Vec3(0, 0, -speed * Time::DeltaTime()), Space::World);
    if (auto* effect = particle.Get()) {
        effect->transform().SetPosition(transform().position());
        effect->Play();
    }
    // The effect sits on an object of its own and plays on after the craft is gone.
    Destroy(&sceneObject(), 0.05f);
    if (auto* camera = CameraControllerShip::Instance.Get()) camera->ShakeCamera();
}

void PlayerControllerShip::OnTriggerEnter(Collider& other) {
    const std::string& tag = other.sceneObject().tag;
    auto* manager = GameManagerShip::Instance.Get();
    if (tag == "ItemSpeedUp") Destroy(&other.sceneObject());
    if (tag == "Gold") {
        // Destroy and not DestroyNow: tag refers to the string inside this object and is read
        // again below.
        Destroy(&other.sceneObject());
        if (auto* sound = SoundManagerShip::Instance.Get()) sound->PlaySound(sound->coin);
        if (auto* coins = CoinManagerShip::Instance.Get()) coins->AddCoins(10);
    }
    // As a trigger, the Enemy tag marks an obstacle passed; the same tag on a solid collider is a
    // crash, handled in OnCollisionEnter.
    if (tag == "Enemy" && manager) {
        if (manager->scoreMode() == ScoreMode::Obstacle)
            if (auto* score = ScoreManagerShip::Instance.Get()) score->AddScore(1);
        if (manager->accelMode() == AccelerationMode::Obstacle)
            speed = std::clamp(speed + manager->accelIndex, manager->minMoveSpeed, manager->maxMoveSpeed);
    }
}

}  // namespace games::comet
