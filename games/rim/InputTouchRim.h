#pragma once
// The game's one button: a touch (the mouse on the desktop) or a key raises
// OnTouchedDown with the side it came from, and its release OnTouchedUp.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace games::rim {

enum class TouchDirection { none = 0, left = 1, right = 2 };

class InputTouchRim final : public engine::Component {
public:
    static inline engine::Event<TouchDirection> OnTouchedDown;
    static inline engine::Event<> OnTouchedUp;

    void Update() override;
};

}  // namespace games::rim
