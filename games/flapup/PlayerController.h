#pragma once
// The bird: a body under gravity that a tap kicks upward (a flap, with a wobble about
// the vertical axis). It picks up coins, dies on a bar of a gate (with the gate kind's
// effect, a short freeze, then a drop) or by sinking below the bottom of the screen,
// and thuds on the ground after the game is over. It only ever moves vertically.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "framework/GameState.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

namespace games::flapup {

class CameraController;
class GameManagerup;

class PlayerController final : public engine::Component {
public:
    // Raised once per game when the bird dies; the manager ends the game.
    static inline engine::Event<> PlayerDied;

    // Units per second upward set by a flap; degrees of the wobble each flap.
    float jumpForce = 13;
    float rotateAngle = 50;
    bool hasStarted = false, hitObstacle = false, playerFallDown = false, hasHitGround = false;

    // Set in the scene: the manager, the camera that shakes, the visible bird (children
    // "Main", "RightWing", "LeftWing" and an animator), the pickup and ground effects,
    // the animator's trigger and state, and the burnt tint after a fire gate.
    engine::Ref<GameManagerup> gameManager;
    engine::Ref<CameraController> cameraController;
    engine::Ref<engine::SceneObject> player;
    engine::Prefab goldParticleTemplate, hitGroundParticleTemplate;
    std::string jump = "jump", rotate = "rotate";
    engine::Color gray{0.3f, 0.3f, 0.3f, 1};

    // The side of the next wobble, flipped every flap; true while a wobble runs.
    int turn = 1;
    bool isFinishRotate = false;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void GameManager_GameStateChanged(framework::GameState newState, framework::GameState oldState);
    void Flap();
    // Dead this game: hit a bar or sank. A dead bird dies no more.
    bool IsDead() const { return hitObstacle || playerFallDown; }

private:
    void TakeCharacterLook();
    void HitBar(const std::string& kind);
    void Effect(const engine::Prefab& effect, engine::Vec3 position, engine::Transform* parent = nullptr);
    framework::GameState State() const;
    engine::Routine CRFlap();
    engine::Routine CRWobble();
    engine::Routine CRDropAfterHit();
    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::Rigidbody> body_;
    engine::RoutineId wobble_;
    engine::EventToken stateToken_ = 0;
};

}  // namespace games::flapup
