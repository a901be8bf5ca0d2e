#pragma once
// The enemies of the road and the shots that fly along it: a walker that marches
// ahead, a shooter that turns to the hero and fires, a jumper that leaps at it, and
// the projectiles (`bulletMove`) of the shooter and of the hero's fist.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace games::herorunner {

class bulletMove final : public engine::Component {
public:
    float moveSpeed = 6;  // units per second along its forward axis; set in the scene
    float life = 3;       // seconds; set in the scene
    float temp = 0;       // age

    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Burst();
};

class enemy01 final : public engine::Component {
public:
    float moveSpeed = 1;  // set in the scene
    float lifeTime = 8;   // set in the scene
    float Temp = 0;

    void OnEnable() override { Temp = 0; }
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

class enemy02 final : public engine::Component {
public:
    float atkSpeed = 2;  // seconds between shots
    float TempAtkSpeed = 0;
    engine::Ref<engine::SceneObject> hero;
    float range = 25;  // it fires only at a hero this close (units)

    void Update() override;
};

class enemy03 final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> hero;
    engine::Vec3 heroPos{0};
    float atkSpeed = 2;
    float TempAtkSpeed = 0;
    bool CanJunp = false;
    float jumpSpeed = 10;
    float reach = 10;  // it leaps only at a hero this close (units)

    void Update() override;
};

}  // namespace games::herorunner
