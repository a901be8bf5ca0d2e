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
    engine::Routine CRBounce();
    engine::Routine CRRiseAndGo();
    bool taken_ = false;
};

}  // namespace games::crossy
