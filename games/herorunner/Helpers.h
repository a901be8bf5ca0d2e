#pragma once
// The small components of the run: the camera that follows the hero, items that
// spin, effects that go back to the pool after a while, the sweeper that recycles
// what the hero has left behind, and the weapon models that ride beside the hero.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <vector>

namespace engine { class AudioSource; }

namespace games::herorunner {

class camerafollow final : public engine::Component {
public:
    engine::Vec3 offset{0};
    engine::Ref<engine::SceneObject> player;
    bool canStart = false;
    float findDelay = 0.3f;  // seconds before it looks for the hero
    float follow = 5;        // how fast it closes the gap, per second

    void Start() override { StartRoutine(FindHero()); }
    void LateUpdate() override;

private:
    engine::Routine FindHero();
};

class rotateItem final : public engine::Component {
public:
    float speed = 30;  // degrees per second about its own forward axis
    void FixedUpdate() override;
};

// Sends its object back to the pool `life` seconds of real time after each activation.
class deActive final : public engine::Component {
public:
    float life = 0.5f;
    float tmp = 0;
    void OnEnable() override { tmp = 0; }
    void Update() override;
};

// The same on game time (pooled effects).
class poolObjectDie final : public engine::Component {
public:
    float life = 1;
    void OnEnable() override { age_ = 0; }
    void Update() override;

private:
    float age_ = 0;
};

// A volume behind the hero: whatever enters it goes back to the pool, except the
// road's own triggers.
class deActiveAll final : public engine::Component {
public:
    float behind = 6;  // units behind the hero it rides
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
};

class attachWeapon final : public engine::Component {
public:
    bool rightHand = true;
    bool midHand = false;
    void FixedUpdate() override;
};

// The music: the live copy and the sound source of the object named "BGM".
class BGM final : public engine::Component {
public:
    static inline engine::Ref<BGM> instance;
    engine::Ref<engine::AudioSource> audioComp;
    void Awake() override;
};

// Deactivates its object as soon as it starts (objects kept ready in the scene, off).
class OnstartDecative final : public engine::Component {
public:
    void Start() override;
};

// Sets the draw order of its renderer's shared materials when it starts: the first to
// `queue`, and the k-th to `queues[k]` for every k both lists have.
class MaterialQueue final : public engine::Component {
public:
    int queue = 2000;
    std::vector<int> queues;
    void Start() override;
};

}  // namespace games::herorunner
