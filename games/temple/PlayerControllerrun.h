#pragma once
// The runner: runs by itself along the current leg once the game plays, jumps and
// jumps again in the air on taps, turns onto the next leg when tapped on a corner,
// slows on a speed-down trap, and dies by falling, by a missed turn, by a deadly piece
// or by the fireball, each with its own look.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "framework/GameState.h"

namespace engine {
class CharacterController;
class ParticleSystem;
}  // namespace engine

namespace games::temple {

class GameManagerrun;
class CameraControllerrun;
class LastGroundControllerrun;

class PlayerControllerrun final : public engine::Component {
public:
    // Raised when the runner dies; the manager ends the game.
    static inline engine::Event<> PlayerDied;

    // Units per second of running, and after a speed-down trap.
    float maxMovingSpeed = 5;
    float minMovingSpeed = 1;
    // Jump velocity, units per second, and after a speed-down trap.
    float maxJumpForce = 10;
    float minJumpForce = 2;
    // Downward acceleration, units per second squared.
    float gravity = 14;
    // Seconds to re-centre on the new leg after a turn.
    float smoothFixedPosTime = 0.5f;

    // Set in the scene.
    engine::Ref<GameManagerrun> gameManager;
    engine::Ref<CameraControllerrun> cameraController;
    // The body parts, dressed in the selected character's meshes and material.
    engine::Ref<engine::SceneObject> main, leftHand, rightHand, leftFoot, rightFoot;
    // Clip names played on the animator.
    std::string playerJump = "Jump", playerRun = "Run", playerSanto = "Santo", playerDie = "Die";

    engine::Vec3 movingDirection = engine::Vectors::Forward;
    float movingSpeed = 5;
    // Taps do not jump while set (between reaching a corner and turning on it).
    bool touchDisable = false;
    bool isDead = false;
    engine::Ref<engine::SceneObject> currentLastGround;
    engine::Ref<LastGroundControllerrun> currentLastGroundController;
    std::vector<std::string> listDeadTag;
    float jumpForce = 10;
    float verticalVelocity = 0;
    float jumpCount = 0;
    // Below this height with nothing underneath, the runner has fallen.
    float yCheckPos = 0;
    float factor = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override;
    void OnTriggerEnter(engine::Collider& other) override;

    void GameManager_GameStateChanged(framework::GameState, framework::GameState) {}
    // Ends the run once: the controller stops, the manager ends the game, PlayerDied.
    void GameOver();
    void Die() { PlayerDied.Raise(); }
    void Turn();
    void PushPlayerAway(engine::Vec3 hitPos);
    void PlayParticle(engine::ParticleSystem* system);

    engine::Routine WaitForTouch();
    engine::Routine PlayerFall(engine::Vec3 direction, float speed);
    engine::Routine HandlePlayerHitFireBall();
    engine::Routine FixXPos(float startX, float endX, float time);
    engine::Routine FixZPos(float startZ, float endZ, float time);

private:
    void DressAsSelectedCharacter();
    bool IsDeadTag(const std::string& tag) const;
    void PlayClip(const std::string& clip);
    engine::CharacterController* controller() const;
    engine::EventToken stateToken_ = 0;
};

}  // namespace games::temple
