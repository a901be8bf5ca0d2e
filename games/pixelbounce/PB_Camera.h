#pragma once
// The game camera's shake: while `_shake` lasts the camera jumps to random points
// within `_shakeAmount` of its rest at (0, 0, -10). Kept across scene loads as a
// single instance.
#include "engine/core/Routine.h"
#include "games/pixelbounce/SingleInstance.h"

namespace games::pixelbounce {

class PB_Camera final : public SingleInstance<PB_Camera> {
public:
    // Seconds of shake left, times two (it runs down by 0.02 every 0.01 s).
    float _shake = 0;
    // Units the camera strays from its rest.
    float _shakeAmount = 0.1f;

    void Awake() override { ClaimInstance(true); }

    // Shakes for about shakeTime / 2 seconds.
    void Shake(float shakeTime);
    void destroycamera();

    const engine::MethodTable* Methods() const override;

private:
    engine::Routine CRShake();
    bool shaking_ = false;
};

}  // namespace games::pixelbounce
