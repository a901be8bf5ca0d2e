#pragma once
// The hero: a cube that rolls one unit at a time, forward on its own and sideways when
// the player asks, stopped by trees ("co") unless it carries the axe, killed by water,
// the road's edges, spike traps, enemies and their shots unless a shield takes the hit.
// Pick-ups give coins and five power-ups that last ten seconds each.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/physics3d/PhysicsTypes.h"
#include "engine/physics3d/Rigidbody.h"
#include "framework/standalone/LiveComponent.h"

namespace games::herorunner {

class heroContrl final : public framework::standalone::LiveComponent<heroContrl> {
public:
    bool isLeft = false, isRight = false, forward = true;  // pending move requests
    float speed = 5;         // step progress per second; set in the scene
    float process = 0;       // progress of the current step, 0 to stepLength
    bool sMove = false;      // the pending step's destination is computed
    bool canmove = true;     // no step in progress
    engine::RaycastHit hit;
    bool isSword = false, isShield = false, isAxe = false, isSpeed = false, isFist = false;
    bool dropWater = false, hitLwall = false, hitRwall = false;
    bool isAliveOnce = false;  // revived once already in this run
    float temAxeTime = 0, temShieldTime = 0, temSwordTime = 0, temSpeedTime = 0, temFistTime = 0;
    engine::Vec3 diePos{0};
    engine::Vec3 endpos{0};
    int heroId = 0;  // set in the scene: which skill the skill button gives
    engine::Ref<engine::SceneObject> swordHand, axeHand, FistHand, shileGO, jianchiGo;
    engine::Ref<engine::Rigidbody> heroRigid;
    float tRate = 0;  // fist firing timer, seconds

    // Numbers of the game, kept here so the scene and the tests read them by name.
    static constexpr float stepLength = 0.4f;   // a step ends when its progress reaches this
    static constexpr float powerUpSeconds = 10;
    static constexpr float fallSeconds = 2;     // from the start of a fall to the death
    static constexpr float poweredSpeed = 3.5f;
    // The road's outermost columns: a revived hero stands between them.
    static constexpr float roadLeft = -4, roadRight = 5;

    void Awake() override;
    void Start() override { instance = this; }
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // The hero's part of a revival, after the game manager has put it back.
    void liveKillAll();
    // The skill button: drops this hero's own power-up on it.
    void useSkill();
    // Kinematic = check, gravity = not check.
    void activeGravityKinemati(bool check);
    // True once the hero has died (until a revival).
    bool dead() const { return dead_; }

private:
    void UpdatePowerUps(float dt);
    // True when the two probes let the hero go that way (chopping trees with the axe).
    bool PathClear(engine::Vec3 direction1, engine::Vec3 direction2, float reach);
    void Chop(engine::SceneObject& obstacle);
    void StartStep(engine::Vec3 axis, bool countsStep);
    engine::Routine Roll(engine::Vec3 axis, bool countsStep);
    void Hurt();
    void StartFall();
    engine::Routine DieAfterFall();
    void Die();
    engine::Routine SecondDeath();

    bool dead_ = false;
    float ownSpeed_ = 5;  // the speed the scene gave, which the speed power-up gives back
    // What the sword reaches this frame, kept so the per-frame query allocates nothing.
    std::vector<engine::Collider*> swordReach_;
};

}  // namespace games::herorunner
