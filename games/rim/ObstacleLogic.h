#pragma once
// A notch on the ring, in the inner lane (isDown) or the outer one. It is placed at
// its angle, waits hidden until its sprite holds still for a frame, then slides in
// from the ring's edge; once the camera has left it behind it is destroyed.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Renderer.h"

namespace games::rim {

class GameManagerRim;

class ObstacleLogic final : public engine::Component {
public:
    static constexpr float kSlideDistance = 0.2f;
    static constexpr float kSlideSeconds = 0.2f;
    // How close two readings of the sprite's x must be to count as "still": setting
    // its world depth re-derives its local position through the parent's rotation,
    // so an exact comparison may never hold.
    static constexpr float kStillTolerance = 1e-4f;
    // Placement frames before it pops in regardless.
    static constexpr int kMaxPlacementFrames = 3;
    static constexpr float kLingerSeconds = 1;

    // Set in the scene.
    engine::Ref<engine::SceneObject> obstacleSprite;
    engine::Ref<engine::SpriteRenderer> sr;
    // Its distance from the ring's middle line (computed at spawn).
    float decal = -1;
    engine::Ref<GameManagerRim> gameManager;

    void Awake() override;
    // Places it at `rot` degrees about the centre, in the inner lane when isDown.
    void Place(float rot, bool isDown);

    bool popped() const { return popped_; }

private:
    engine::Routine CRPlace(float rot, bool isDown);
    engine::Routine CRWatchVisibility();
    void SetAlpha(float a);

    bool popped_ = false;
};

}  // namespace games::rim
