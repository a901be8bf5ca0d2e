#pragma once
// The car: its health, fuel and speed, which the controller reads and changes, and its
// death (the wreck left behind as an effect).
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace games::wreckroad {

// The car's tag, which touch components look for.
inline constexpr const char* kPlayerTag = "Player";

class WRGPlayer final : public engine::Component {
public:
    float health = 100, healthMax = 0;
    float fuel = 100, fuelMax = 0;
    // Units per second along the car's own forward axis.
    float speed = 10;
    // How fast the car turns to a new heading: the share of the turn done per second.
    float turnSpeed = 100;
    // The heading either way, degrees of yaw from straight ahead.
    float turnRange = 30;
    // Cloned where the car was when it dies.
    engine::Prefab deathEffect;

    // Leaves the death effect in the car's place and removes the car.
    void Die();

    const engine::MethodTable* Methods() const override;
};

}  // namespace games::wreckroad
