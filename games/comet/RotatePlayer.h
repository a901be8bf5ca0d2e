#pragma once
// On the craft's model: banks with the sideways drag and pitches with the vertical one,
// easing toward the tilt each frame while playing.
#include "engine/core/Component.h"

namespace games::comet {

class RotatePlayer final : public engine::Component {
public:
    void Update() override;
};

}  // namespace games::comet
