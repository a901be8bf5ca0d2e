#pragma once
// The runner: waits until the game starts, then runs by itself along the path, turns
// at every corner tile, and falls when the ground under its back ends. Its look is the
// character chosen in the selection scene.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace games::crossy {

class GameManagercrosy;

class PlayerControllercrosy final : public engine::Component {
public:
    // Raised when the fall starts.
    static inline engine::Event<> PlayerDie;

    // Units per second; degrees per second of a corner turn.
    float movingSpeed = 13;
    float rotatingSpeed = 250;
    // Set in the scene: the manager, and the visible body (with an animator and a rigid
    // body that is kinematic while running).
    engine::Ref<GameManagercrosy> gameManager;
    engine::Ref<engine::SceneObject> playerChild;
    engine::Ref<engine::SceneObject> particle;

    // (0, 0, 1) on a forward run, (-1, 0, 0) on a left run.
    engine::Vec3 dir{0, 0, 1};
    bool isRunning = false;
    // The ground probe's offset from the runner: 0.3 units behind its back.
    engine::Vec3 raycastPoint{0};
    bool isRotateLeft = false, isRotateForward = false;
    // How far past a corner's centre the new run's centre line lies.
    float fixDistance = 0;
    float zPlayerScale = 0;
    float zPlaneScale = 1, xPlaneScale = 1;
    // Seconds between the start of the fall and the body dropping.
    float fallDelay = 0.5f;
    // Units per second the body drops at.
    float fallSpeed = 13;

    void Start() override;
    void Update() override;

private:
    void TakeCharacterLook();
    void Fall();
    engine::Routine CRRun();
    engine::Routine CRTurn(engine::Vec3 axis);
    engine::Routine CRFall(float delay);
};

}  // namespace games::crossy
