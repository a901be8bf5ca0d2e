#pragma once
// The back key: leaves for the launcher with the game. It sits on the game
// controller's object, so leaving takes the controller too.
#include "engine/core/Component.h"

namespace games::pixelbounce {

class SceneTwoControlpixel final : public engine::Component {
public:
    void Update() override;
    void salir();

    const engine::MethodTable* Methods() const override;
};

}  // namespace games::pixelbounce
