#pragma once
// A simpler mover than the craft: while playing it flies forward at speedDefault, or at
// 10 while speed-up items are banked (one is spent each second), and slides sideways
// with InputManagerShip's drag, unbounded.
#include "engine/core/Component.h"

namespace games::comet {

class TargetController final : public engine::Component {
public:
    static constexpr int kBoostSpeed = 10;

    int countItemSpeedUpTo = 0;  // speed-up items still to spend
    int speed = 0;
    float timeLast = 0;  // game time of the last item spent
    // Set in the scene.
    int speedDefault = 5;

    void Start() override;
    void Update() override;
};

}  // namespace games::comet
