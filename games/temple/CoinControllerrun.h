#pragma once
// A coin over the path: spins while it waits, and when the runner touches it, chimes,
// counts into the coin bank and flies up out of sight before going back to its pool.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Collider;
}

namespace games::temple {

class CoinControllerrun final : public engine::Component {
public:
    engine::Ref<engine::Collider> meshCollider;
    // Degrees per frame about its own up axis, drawn each time it is placed.
    float speed = 5;

    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine Spin();
    engine::Routine Rise();
};

}  // namespace games::temple
