#pragma once
// A tile of the path. A moving tile swings sideways across the path, 2 x
// movingAmplitude units each way, until a tap stops it; every tile notes when a camera
// first sees it and destroys itself once it has left the screen on the left.
#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"

namespace games::crossy {

class PlaneControllercrosy final : public engine::Component {
public:
    // Pixels: a tile whose centre is further left than this on screen is gone for good.
    static constexpr float kLeftScreenEdge = -200;

    // A corner tile the runner has not turned on yet.
    bool isTheLastPlane = false;
    // A moving tile.
    bool isMove = false;
    // The next swing goes toward -X (isTheTopXAxis) or -Z (isTheTopZAxis).
    bool isTheTopXAxis = false, isTheTopZAxis = false;
    // Swings along X; otherwise along Z.
    bool movingByXAxis = false;
    // Has been seen by a camera.
    bool isVisible = false;
    bool stopMoving = false;
    // Seconds per swing, and half the swing in units.
    float planeMovingSpeed = 0.5f;
    int movingAmplitude = 3;
    bool isDestroying = false;

    void Start() override;
    void Update() override;

private:
    engine::Routine CRSwing();
};

// The world box of a template's first renderer (a probe clone, made and destroyed at
// once); an empty box for an empty template.
engine::Bounds TemplateBounds(const engine::Prefab& prefab);

}  // namespace games::crossy
