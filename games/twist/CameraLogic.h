#pragma once
// Keeps the camera turned with the ball, so the tube turns round the screen, not the ball.
#include "engine/core/Component.h"

namespace games::twist {

class CameraLogic final : public engine::Component {
public:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::SceneObject> player_;
};

}  // namespace games::twist
