/*
 * Moves the player from one path point to the next at a fixed speed, one fixed update at a time.
 * Start drops it on its first target point; after that each step picks the target, turns, moves,
 * slides the ball between lanes and lastly takes the camera along. The points come from the game
 * manager, and kPathStart stands in while there is none.
 */
#include "games/line/PlayerScript.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "games/line/GameManager.h"
#include "games/line/Path.h"

namespace games::line {

using namespace engine;

namespace {
Vec3 PathPoint(int& index) {
    GameManager* game = GameManager::Instance.Get();
    return game ? game->GetPoint(index) : kPathStart;
}
}  // namespace

void PlayerScript::Start() {
    targetPoint_pos = PathPoint(PointIndex);
    transform().SetPosition(targetPoint_pos);
    FollowWithCamera();
}

int PlayerScript::HeldSide() {
    float axis = Input::GetAxis("Horizontal");
    if (axis > 0) return 1;
    if (axis < 0) return -1;
    // The axis wins over touch, and a touch on the exact middle counts as left.
    if (Input::touchCount() > 0) return Input::GetTouch(0).position.x > float(Screen::width() / 2) ? 1 : -1;
    return 0;
}

void PlayerScript::FixedUpdate() {
    // While the first segment is still being laid its points move; follow them.
    if (GameManager::DrawnLines() <= 1 && PointIndex <= 9) targetPoint_pos = PathPoint(PointIndex);
    Vec3 position = transform().position();
    if (Distance(position, targetPoint_pos) < kReachDistance) {
        ++PointIndex;
        targetPoint_pos = PathPoint(PointIndex);
    }
    float dt = Time::DeltaTime();
    Vec3 to = targetPoint_pos - position;
    // The minus 90 makes local y the forward axis: a path heading straight up, 90 degrees, gives
    // no rotation. On top of the target there is no direction to take, so the last facing stays.
    if (to.x != 0 || to.y != 0) transform().SetEulerAngles({0, 0, DirectionOf(position, targetPoint_pos) - 90});
    transform().SetPosition(MoveTowards(position, targetPoint_pos, kSpeed * dt));

    if (SceneObject* ball = ChildBall.Get()) {
        int side = HeldSide();
        Vec3 lane = side > 0 ? kRightLane : side < 0 ? kLeftLane : kCentreLane;
        ball->transform().SetLocalPosition(MoveTowards(ball->transform().localPosition(), lane, kShiftSpeed * dt));
    }
    FollowWithCamera();
}

void PlayerScript::FollowWithCamera() {
    if (Camera* camera = Camera::main()) camera->transform().SetPosition(transform().position() + kCameraOffset);
}

}  // namespace games::line
