#pragma once
// Toggles its object's UI graphics every `_blinkSpeed` seconds while active.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Graphic;
}

namespace games::pixelbounce {

class PB_Blink final : public engine::Component {
public:
    float _blinkSpeed = 1;

    void OnEnable() override;

private:
    engine::Routine CRBlink();

    std::vector<engine::Graphic*> graphics_;  // found again at each toggle, in a kept buffer
};

}  // namespace games::pixelbounce
