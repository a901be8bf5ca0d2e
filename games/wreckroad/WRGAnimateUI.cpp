/*
 * Steps a UI clip by hand from the real-time clock, so a time scale of 0 does not stop it. Awake
 * finds the player, PlayAnimation rewinds, and Update poses the clip until its length is reached.
 */
#include "games/wreckroad/WRGAnimateUI.h"

#include "engine/core/Time.h"

namespace games::wreckroad {

using namespace engine;

void WRGAnimateUI::Awake() {
    currentTime = previousTime = Time::RealtimeSinceStartup();
    animationObject = GetComponent<Animation>();
}

void WRGAnimateUI::OnEnable() {
    if (playOnEnabled) PlayAnimation();
}

void WRGAnimateUI::PlayAnimation() {
    if (!introAnimation) return;
    animationTime = 0;
    // Resets the clock as well; otherwise the first step would include the time since the last
    // Update and skip into the clip.
    currentTime = previousTime = Time::RealtimeSinceStartup();
    isAnimating = true;
    if (Animation* animation = animationObject.Get()) animation->Play(introAnimation->name());
}

void WRGAnimateUI::Update() {
    if (!isAnimating || !introAnimation) return;
    currentTime = Time::RealtimeSinceStartup();
    deltaTime = currentTime - previousTime;
    previousTime = currentTime;
    Animation* animation = animationObject.Get();
    AnimationState* state = animation ? animation->State(introAnimation->name()) : nullptr;
    if (!state) {
        isAnimating = false;
        return;
    }
    // Posed before the time is advanced, so the first frame shows the clip's start.
    state->SetTime(animationTime);
    animation->Sample();
    animationTime += deltaTime;
    if (animationTime >= state->length()) {
        // The last step usually overshoots, so the exact end pose is set.
        state->SetTime(state->length());
        animation->Sample();
        isAnimating = false;
    }
}

const MethodTable* WRGAnimateUI::Methods() const {
    static const MethodTable table{{{"PlayAnimation", &WRGAnimateUI::PlayAnimation}}};
    return &table;
}

}  // namespace games::wreckroad
