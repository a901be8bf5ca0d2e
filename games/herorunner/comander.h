#pragma once
// The reward relay: one object kept across scene loads that turns the end of a
// rewarded ad into its reward, one flag each: a try of the locked hero on the
// carousel, 23 coins, or a free revival. Nothing in the app raises the flags yet (the
// app requests no rewarded ads); whoever shows one sets the flag when it is watched.
#include "framework/standalone/LiveComponent.h"

namespace games::herorunner {

class comander final : public framework::standalone::LiveComponent<comander> {
public:
    bool seeAdTryFinish = false;
    bool seeAdGetGoldFinish = false;
    bool seeAdRset = false;
    static constexpr int goldReward = 23;

    // The first one lives on; a later one (the scene opened again) removes itself.
    void Awake() override;
    void FixedUpdate() override;
};

}  // namespace games::herorunner
