#pragma once
// Keeps the bird at its starting height on screen: the camera catches up with a rising
// bird at a speed that grows with the gap, and follows a falling one down at least
// 3 units per second, until the dead bird has reached the ground. A shake jolts it
// for about a third of a second.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace games::flapup {

class PlayerController;

class CameraController final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<PlayerController> playerController;
    // Follow speed per unit of gap, going up and going down.
    float followUpSpeedFactor = 1;
    float followDownspeedFactor = 2;
    // Seconds of a shake (counted down at decreaseFactor of the frame time) and its
    // reach in units.
    float shakeDuration = 0.1f;
    float shakeAmount = 0.3f;
    float decreaseFactor = 0.3f;

    bool isStopMoving = false;
    bool isShaking = false;
    // Camera height above the bird when the scene started.
    float initialPlayerDistance = 0;
    float upSpeed = 0, downSpeed = 0;

    void Start() override;
    void LateUpdate() override;
    // Jolts the camera unless a shake runs already.
    void Shake();

private:
    engine::Routine CRShake();
};

}  // namespace games::flapup
