#pragma once
// The runner: waits facing the camera, runs when the game starts, turns the column a
// quarter turn per tap, stops behind a branch right ahead, dies on a branch that hits
// it or when it falls behind the left edge of the screen, scores a point per second
// of running and picks up coins.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "framework/GameState.h"

namespace games::branches {

class GameManagerbran;
class ParentPlayerControllerbran;

class PlayerControllerbran final : public engine::Component {
public:
    // Raised when the runner dies; the manager ends the game.
    static inline engine::Event<> PlayerDie;

    // Set in the scene.
    engine::Ref<ParentPlayerControllerbran> parentPlayerController;
    engine::Ref<GameManagerbran> gameManager;
    // The look, built from the selected character; hidden after a crash.
    engine::Ref<engine::SceneObject> model;
    // Seconds of the death tumble.
    float dieAnimLength = 0.4f;
    // The pickup effect cloned where a coin was taken (a ParticleSystem on its root),
    // advanced by half a second of simulation, played, and destroyed after
    // timeToDestroyParticle seconds.
    engine::Prefab coinParticle;
    float timeToDestroyParticle = 0.5f;

    bool isPlayerRunning = false;
    bool touchDisable = true;
    bool isRotatingTrunk = false;
    bool isBlockedByBranch = false;
    engine::Vec3 dirRotate{1, 0, 0};
    bool check = true;
    bool isPlayerRotated = false;
    float rotateAngle = 90;
    float fixedAngle = 0;
    int checkRotateTrunk = 0;
    int dirTurn = 1;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void GameManager_GameStateChanged(framework::GameState newState, framework::GameState oldState);

    const engine::MethodTable* Methods() const override;

private:
    void Die();
    void BurstAt(engine::Vec3 position);
    void ArmCheck() { check = true; }
    engine::Routine CRTurnAround();
    engine::Routine CRRotateTrunk(engine::Vec3 axis);
    engine::Routine CRMoveParent(engine::Vec3 target, float seconds);
    engine::Routine CRDie();
    engine::Routine CRScore();
    engine::EventToken stateToken_ = 0;
};

}  // namespace games::branches
