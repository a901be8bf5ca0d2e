#pragma once
// On the camera holder: follows the ball down the column. A ball low on screen pulls
// the camera down quickly; a ball near the top draws it up slowly with a look-ahead.
#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace games::dunk {

class cameraMove final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> ball;
    engine::Ref<engine::Camera> came;
    float yPosiyion = 0;
    // Set in the scene: added to the ball's height when it is high on screen.
    float direction = 0;
    engine::Vec3 pos{0, 0, -10};
    float smoothTime = 0.3f;

    // Fractions of the screen's height: above the first the camera rises, below the
    // second it falls.
    static constexpr float kHighOnScreen = 0.88f;
    static constexpr float kLowOnScreen = 0.5f;
    static constexpr float kRiseStep = 0.05f;

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace games::dunk
