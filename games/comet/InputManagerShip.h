#pragma once
// The drag of the primary pointer, frame by frame: touchX and touchY in [-1, 1] are this
// frame's movement over the sensitivity (pixels for a full deflection), zero while the
// pointer is held still or up.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace games::comet {

class InputManagerShip final : public engine::Component {
public:
    static inline engine::Ref<InputManagerShip> Instance;

    float touchX = 0, touchY = 0;
    // Set in the scene: pixels of one frame's drag for a full deflection.
    float sensitivityX = 16, sensitivityY = 16;
    bool isPressed = false;
    engine::Vec3 prePos{0};

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
};

}  // namespace games::comet
