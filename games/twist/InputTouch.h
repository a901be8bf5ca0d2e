#pragma once
// Turns the first touch of a frame into the game's three touch events: a touch that
// begins on the left half of the screen raises OnTouchScreen then OnTouchLeft, on the
// right half OnTouchScreen then OnTouchRight.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace games::twist {

class InputTouch final : public engine::Component {
public:
    static inline engine::Event<> OnTouchLeft, OnTouchRight, OnTouchScreen;

    void Update() override;
};

}  // namespace games::twist
