#pragma once
// Toggles its object's UI graphics every `_blinkSpeed` seconds while active.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace games::pixelbounce {

class PB_Blink final : public engine::Component {
public:
    float _blinkSpeed = 1;

    void OnEnable() override;

private:
    engine::Routine CRBlink();
};

}  // namespace games::pixelbounce
