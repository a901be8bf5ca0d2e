#pragma once
// A piece of debris: thrown once at start, then frozen where it lies after 1.5 s.
#include "engine/core/Component.h"

namespace games::flappy {

class Bone final : public engine::Component {
public:
    // The sideways push, drawn from this range (the upward push is 200).
    float minForce = 200, maxForce = 500;

    // Seconds before the bone is frozen in place.
    static constexpr float kSettleSeconds = 1.5f;

    void Start() override;

private:
    engine::Routine CRSettle();
};

}  // namespace games::flappy
