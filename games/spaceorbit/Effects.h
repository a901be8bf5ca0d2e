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

// Plays a sprite sheet of tileX x tileY frames (rows from the top) once on its
// renderer's material, at framesPerSecond, then goes.
class AnimatedAtlas final : public engine::Component {
public:
    int tileX = 0, tileY = 0;  // set in the scene
    int framesPerSecond = 16;
    // The frame shown, its column and row, and the part of the sheet it covers.
    int index = 0, uIndex = 0, vIndex = 0;
    engine::Vec2 size{1}, offset{0};
    float startTime = 0;

    void Awake() override;
    void Update() override;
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

// Opens the scene "Game" 0.5 s after it starts (a first scene that hands over to the
// game once the engine is up).
class InitManager final : public engine::Component {
public:
    void Start() override;
    void LoadGame();
    const engine::MethodTable* Methods() const override;
};

}  // namespace games::spaceorbit
