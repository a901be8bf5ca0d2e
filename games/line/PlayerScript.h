#pragma once
// The player: travels the path point by point, facing where it goes, shifts its ball
// into the left, centre or right lane while a side is held, and carries the camera.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace games::line {

class PlayerScript final : public engine::Component {
public:
    // The path point being approached.
    int PointIndex = 5;
    engine::Vec3 targetPoint_pos{0};
    // Set in the scene: the ball, moved sideways in the player's own axes.
    engine::Ref<engine::SceneObject> ChildBall;

    // Units per second along the path, and sideways for the ball.
    static constexpr float kSpeed = 5;
    static constexpr float kShiftSpeed = 15;
    // A point counts as reached this close.
    static constexpr float kReachDistance = 0.3f;
    // The ball's lanes, in the player's own axes (in front of the path).
    static constexpr engine::Vec3 kLeftLane{-0.8f, 0, -1}, kCentreLane{0, 0, -1}, kRightLane{0.8f, 0, -1};
    // The camera's offset from the player.
    static constexpr engine::Vec3 kCameraOffset{0, 0, -10};

    void Start() override;
    void FixedUpdate() override;

    // The held side: -1 left, +1 right, 0 none (the horizontal axis, else the first touch).
    static int HeldSide();

private:
    void FollowWithCamera();
};

}  // namespace games::line
