#pragma once
// On effect objects: hides its own object 1 s after it is enabled; being disabled
// first cancels that.
#include "engine/core/Component.h"

namespace games::rim {

class ParticleLogic final : public engine::Component {
public:
    static constexpr float kShownSeconds = 1;

    void OnEnable() override;
    void OnDisable() override;

    void Hide();
    const engine::MethodTable* Methods() const override;
};

}  // namespace games::rim
