#pragma once
// A missile: fired from the launcher towards a point near where the ship will be, it
// flies straight by a fixed step each frame. It ends the game when it hits the ship,
// fades out 2 s after touching a coin, and is cleared once it leaves the play area.
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace games::spaceorbit {

class MissileController final : public engine::Component {
public:
    // Units per frame on levels 1-4; each five levels add as much again.
    static inline float missileSpeed = 0.1f;

    // Set in the scene.
    engine::Prefab explosionFx;
    // Past this distance from the launcher (units) a missile has missed and goes.
    float playAreaRadius = 9;

    engine::Ref<engine::SceneObject> target;
    engine::Vec3 startingPosition{0}, moveDirection{0};
    float positionPredictionX = 0, positionPredictionY = 0;

    // The step per frame on this level.
    static float Step();

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool fading_ = false;
};

}  // namespace games::spaceorbit
