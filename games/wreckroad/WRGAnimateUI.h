#pragma once
// Plays a screen's intro clip in real time, so it runs on the pause and game-over
// screens while the game's time stands still.
#include "engine/anim/Animation.h"
#include "engine/core/Component.h"

namespace games::wreckroad {

class WRGAnimateUI final : public engine::Component {
public:
    // Real seconds since start-up at this frame and the last; the step between them.
    float currentTime = 0, previousTime = 0, deltaTime = 0;
    engine::ClipPtr introAnimation;
    // The object's clip player, found when woken.
    engine::Ref<engine::Animation> animationObject;
    // Seconds into the clip.
    float animationTime = 0;
    bool isAnimating = false;
    bool playOnEnabled = true;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void PlayAnimation();

    const engine::MethodTable* Methods() const override;
};

}  // namespace games::wreckroad
