#pragma once
// Small effect components: objects that go after a while, and a pulsing scale.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace games::spaceorbit {

// The explosion: sounds once and goes 0.9 s after it starts.
class ExplosionController final : public engine::Component {
public:
    engine::AudioClipPtr sound;  // set in the scene
    void Start() override;
};

// Goes `destroyDelay` seconds after it starts.
class QuickDestroy final : public engine::Component {
public:
    float destroyDelay = 1.25f;
    void Start() override;
};

// Pulses its object's x and y scale up by `intensity` and back, eased, again and again
// (or once with runOnce).
class ScaleAnimator final : public engine::Component {
public:
    bool runOnce = false;
    float intensity = 1.2f;
    // 1 = a grow of 0.4 s and a shrink of 0.5 s.
    float animSpeed = 1;
    bool animationFlag = false;
    float startScaleX = 0, startScaleY = 0, endScaleX = 0, endScaleY = 0;
    bool stopAnimation = false;

    void Start() override;

private:
    engine::Routine CRPulse();
    void SetScale(float s);
};

}  // namespace games::spaceorbit
