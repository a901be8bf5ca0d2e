/*
 * Turns a held pointer into a direction by the angle of its drag. SwipeDetection() stores the
 * press point, measures from it while the button stays down, and looks the angle up in kSectors
 * once the drag is long enough.
 */
#include "games/comet/SwipeManager.h"

#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace games::comet {

using namespace engine;

namespace {

struct Sector {
    float from, to;  // open interval of atan2(y, x) / pi
    Swipes swipe;
    const char* logLine;
};

// Left is the one sector across the +-1 seam, read separately.
constexpr Sector kSectors[] = {
    {0.375f, 0.625f, Swipes::Up, "Up"},
    {-0.625f, -0.375f, Swipes::Down, "Down"},
    {-0.125f, 0.125f, Swipes::Right, "Right"},
    {0.125f, 0.375f, Swipes::TopRight, "top right"},
    {0.625f, 0.875f, Swipes::TopLeft, "top left"},
    {-0.375f, -0.125f, Swipes::BottomRight, "bottom right"},
    {-0.875f, -0.625f, Swipes::BottomLeft, "bottom left"},
};

}  // namespace

void SwipeManager::Awake() {
    if (!Instance) Instance = this;
}

void SwipeManager::OnDestroy() {
    // A later duplicate must not clear the reference that the first manager holds.
    if (Instance.Get() == this) Instance = nullptr;
}

void SwipeManager::SwipeDetection() {
    Vec2 pointer(Input::mousePosition());
    if (Input::GetMouseButtonDown(0)) fingerStart = fingerEnd = pointer;
    if (Input::GetMouseButtonUp(0)) {
        // Release is handled before any measuring, so a reading never outlives the press that made
        // it.
        direction = Swipes::None;
        return;
    }
    if (!Input::GetMouseButton(0)) return;
    currentSwipe = pointer - fingerStart;
    if (glm::length(currentSwipe) < minSwipeLength) {
        direction = Swipes::None;
        return;
    }
    // Dividing by pi gives a range of -1 to 1 in which 0.25 is 45 degrees: a drag of (300, 300)
    // yields 0.25 and reads as TopRight.
    float a = std::atan2(currentSwipe.y, currentSwipe.x) / std::numbers::pi_v<float>;
    if (a < -0.875f || a > 0.875f) {
        direction = Swipes::Left;
        Log::Message("Left");
        return;
    }
    // On a sector's exact edge no sector matches and the last reading stays.
    for (const Sector& s : kSectors)
        if (s.from < a && a < s.to) {
            direction = s.swipe;
            Log::Message(s.logLine);
            return;
        }
}

}  // namespace games::comet
