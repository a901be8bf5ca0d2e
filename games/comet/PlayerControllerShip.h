#pragma once
// The player craft: flies forward by itself, faster with distance or with obstacles
// passed, slides sideways with the drag within the tunnel's walls, scores by distance
// or by obstacles passed, takes coins, and is destroyed on touching an obstacle.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "games/comet/Framework.h"

namespace games::comet {

class PlayerControllerShip final : public engine::Component {
public:
    // The first craft made; the manager keeps the current one.
    static inline engine::Ref<PlayerControllerShip> Instance;
    // Raised once when the craft hits an obstacle; the manager ends the game.
    static inline engine::Event<> PlayerDied;

    // Units per second forward.
    float speed = 0;
    // The crash effect: the object tagged "ParticleSystem".
    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<engine::Rigidbody> rigiBody;
    // The model's size, and the tunnel's inner size.
    float sizeX = 0, sizeY = 0, sizeXRoad = 4, sizeYRoad = 4;
    // Z at the last distance award, and when play started.
    float prePosZ = 0, originalPosZ = 0;
    // Set 0.1 s after set-up; the craft does nothing before.
    bool isRun = false;

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    void Die();
    void MoveByTouch();
    void DelayRun() { isRun = true; }

    // Whether the craft has crashed.
    bool crashed() const { return crashed_; }

    const engine::MethodTable* Methods() const override;

private:
    void GameManager_GameStateChanged(GameState newState, GameState oldState);
    void Crash();
    engine::EventToken stateToken_ = 0;
    bool crashed_ = false;
};

}  // namespace games::comet
