#include "games/comet/SwipeDirManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace games::comet {

using namespace engine;

namespace {

// Through the main camera's viewport when there is one, else the whole screen.
Vec2 ToViewport(Vec2 screen) {
    if (auto* camera = Camera::main()) return Vec2(camera->ScreenToViewportPoint(Vec3(screen, 0)));
    return screen / Vec2(float(Screen::width()), float(Screen::height()));
}

}  // namespace

void SwipeDirManager::Awake() {
    if (!Instance) Instance = this;
}

void SwipeDirManager::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

void SwipeDirManager::Dir() {
    if (Input::touchCount() < 1) return;
    Touch touch = Input::GetTouch(0);
    switch (touch.phase) {
        case TouchPhase::Began:
            startPos = touch.position;
            break;
        case TouchPhase::Moved:
            directionVec = ToViewport(touch.position) - ToViewport(startPos);
            LogMessage("({:.2f}, {:.2f})", directionVec.x, directionVec.y);
            if (directionVec.x > 0) direction = Direction::Right;
            if (directionVec.x < 0) direction = Direction::Left;
            if (directionVec.y > 0) direction = Direction::Up;
            if (directionVec.y < 0) direction = Direction::Down;
            break;
        case TouchPhase::Stationary:
            break;
        // A touch the system takes away ends the drag as a lift does, so nothing
        // keeps moving on a stale reading.
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            direction = Direction::None;
            directionVec = Vec2(0);
            break;
    }
}

}  // namespace games::comet
