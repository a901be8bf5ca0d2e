#pragma once
// A saw trap: its blade (the first child, tagged "Saw") sweeps one unit either way
// along the trap, spinning one way on each leg and the other way back.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace games::temple {

class SawTrapController final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> gear;
    // The spin's direction: -1 or +1.
    int turn = -1;
    // Seconds of one leg of the sweep.
    float movingTime = 2;

    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine Spin();
    engine::Routine Sweep();
    engine::Routine MoveBlade(float fromX, float toX);
    // The blade's own local pose, where every placement starts it.
    engine::Vec3 bladeHome_{0};
    engine::Quat bladeHomeRotation_ = engine::IdentityRotation;
};

}  // namespace games::temple
