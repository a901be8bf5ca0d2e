#pragma once
// An enemy running in from the right at the game's pace. Killed, it tumbles away;
// one that leaves the screen alive costs `_alivePoint`. After a game it turns round
// and runs off to the right.
#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace games::pixelbounce {

class PB_Enemy final : public engine::Component {
public:
    // "Regular", "Flapping", "Helmet" or "Spiked": how the hero may kill it.
    std::string _type = "Regular";
    // Units per second along x (negative: towards the hero).
    float _speed = 0;
    int _killPoint = 1;
    int _alivePoint = -5;
    // Units above the spawner it runs at.
    float _spawnHeight = 0;
    bool _stunned = false;
    bool _alive = true;
    float _stunTimer = 0;
    engine::Ref<engine::Animator> _anim;
    engine::Ref<engine::Rigidbody2D> _rb;

    // Past these it has left the screen: below this height or beyond this |x|.
    static constexpr float kBottom = -2.5f;
    static constexpr float kSide = 4;
    // Speed running off after a game, units per second.
    static constexpr float kRunOffSpeed = 4;

    void Start() override;
    void LateUpdate() override;
    void FixedUpdate() override;

    // Killed by "Jump", "Dive" or "Slash" (another type only scores and frees it).
    void Damage(std::string_view type);
    // A dive onto a helmet: the helmet is gone and the enemy stands dazed.
    void Stun();
    void CheckBounds();
    void DestroyEnemy();

    const engine::MethodTable* Methods() const override;

private:
    bool gone_ = false;
};

}  // namespace games::pixelbounce
