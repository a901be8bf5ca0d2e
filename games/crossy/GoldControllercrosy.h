#pragma once
// A coin on the path: spins and bobs until the runner takes it, then rises away and
// is gone.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Collider;
}

namespace games::crossy {

class GoldControllercrosy final : public engine::Component {
public:
    bool stopBounce = false;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine CRRiseAndGo();
    bool taken_ = false;
    // The height it bobs up from, and seconds into the bob.
    float rest_ = 0, bob_ = 0;
};

}  // namespace games::crossy
