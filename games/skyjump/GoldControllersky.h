#pragma once
// A gold piece riding a plane: cycles its colours, pays a coin with a burst when the
// player takes it, and goes once the camera has lost it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace games::skyjump {

class GoldControllersky final : public engine::Component {
public:
    // Shown in turn, 0.7 s each, from the first (set in the scene).
    std::vector<engine::Color> colors;

    void Start() override;
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnBecameInvisible() override;

private:
    engine::Routine CRCycleColors();
    bool started_ = false;  // a put-away piece cycles afresh from the first colour when back
};

}  // namespace games::skyjump
