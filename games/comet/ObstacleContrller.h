#pragma once
// An obstacle in the tunnel: on its first frame it may take a random turn and size and
// start spinning; a centred one moves to the ceiling's middle.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace games::comet {

class ObstacleContrller final : public engine::Component {
public:
    // Set in the template.
    bool isCenter = false;
    // Chance of a random size between minScale and maxScale (per axis).
    float scaleFrequency = 0;
    engine::Vec3 minScale{1}, maxScale{2};
    bool randomRotationAtStart = false;
    // Degrees per axis.
    engine::Vec3 minRotation{0}, maxRotation{0};
    // Chance of spinning, about dirRotation, at a speed drawn in the range (degrees per
    // second per unit of dirRotation).
    float rotationFrequency = 0;
    engine::Vec3 dirRotation{0};
    float minSpeedRotation = 3, maxSpeedRotaion = 6;

    float currentSpeedRotation = 0;
    bool isRotate = false;

    void Start() override;
    void Update() override;

private:
    engine::Routine CRCentre();
};

}  // namespace games::comet
