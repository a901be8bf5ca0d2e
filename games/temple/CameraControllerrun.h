#pragma once
// The following camera: stands still until the runner reaches the lower right of the
// view, then keeps its distance to the runner on the two ground axes, and drops with
// the path at each stair, lowering the rocks' height band ("_StartY", "_EndY") by as
// much.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"

namespace games::temple {

class PlayerControllerrun;

class CameraControllerrun final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<PlayerControllerrun> playerControl;
    engine::MaterialRef rockMaterial;
    // The rocks' band at start, world y: full colour above the top, gone below the bottom.
    float originalTopY = -5;
    float originalBottomY = -14;
    // Seconds of the following smoothing and of a descent.
    float smoothTime = 0.1f;
    float goDownSmoothTime = 0.5f;
    // Catch-up speed as a multiple of the runner's speed.
    float followSpeedFactor = 2;

    // True until the camera starts following; taps do not jump meanwhile.
    bool stop = true;
    bool stopCheck = false;
    engine::Vec3 originalDistance{0};
    engine::Vec3 velocity{0};
    bool isMoving = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void MoveDown(engine::Vec3 currentDistance);
    engine::Routine Move(float factor, float time);

private:
    void SetBand(float top, float bottom);
};

}  // namespace games::temple
