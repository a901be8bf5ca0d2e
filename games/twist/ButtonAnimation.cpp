#include "games/twist/ButtonAnimation.h"

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace games::twist {

using namespace engine;

namespace {
constexpr float kClickedSeconds = 1;
}  // namespace

void ButtonAnimation::Click() {
    if (clicked_) StopRoutine(clicked_);
    clicked_ = StartRoutine(CRClicked());
    // A press and its click come one after the other: the second squeeze starts over
    // from the size at rest, so the button never ends up smaller than it was.
    if (!squeezing_) restSize_ = transform().localScale().x;
    if (scaling_) StopRoutine(scaling_);
    scaling_ = StartRoutine(CRSqueeze());
}

void ButtonAnimation::OnDisable() {
    isClicked = false;
    if (!squeezing_) return;
    squeezing_ = false;
    Vec3 scale = transform().localScale();
    transform().SetLocalScale({restSize_, restSize_, scale.z});
}

void ButtonAnimation::ScaleTo(float scale) {
    squeezing_ = false;
    if (scaling_) StopRoutine(scaling_);
    scaling_ = StartRoutine(CRScale(scale));
}

Routine ButtonAnimation::CRClicked() {
    isClicked = true;
    co_await WaitForSecondsRealtime(kClickedSeconds);
    isClicked = false;
}

Routine ButtonAnimation::CRScale(float to) {
    // Real time: the buttons also work on a paused screen.
    Vec3 start = transform().localScale();
    for (float t = 0; t < kSeconds; t += Time::UnscaledDeltaTime()) {
        float s = Mathf::Lerp(start.x, to, t / kSeconds);
        transform().SetLocalScale({s, s, start.z});
        co_await NextFrame();
    }
    transform().SetLocalScale({to, to, start.z});
}

Routine ButtonAnimation::CRSqueeze() {
    squeezing_ = true;
    co_await CRScale(restSize_ / 2);
    co_await CRScale(restSize_);
    squeezing_ = false;
}

}  // namespace games::twist
