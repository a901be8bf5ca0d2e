#pragma once
// Tilts its object with SwipeDirManager's drag: pitch with the vertical part, bank with
// the sideways one, easing toward that tilt. Rotate() is the per-frame step.
#include "engine/core/Component.h"

namespace games::comet {

class RotateBySwipeDirManager final : public engine::Component {
public:
    // The first one created.
    static inline engine::Ref<RotateBySwipeDirManager> Instance;

    void Awake() override;
    void OnDestroy() override;
    void Rotate();
};

}  // namespace games::comet
