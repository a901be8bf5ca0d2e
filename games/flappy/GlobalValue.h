#pragma once
// Settings of one run of the app, held in memory only: they survive scene loads and
// start over at every start of the app. They live in a system of the current
// runtime, so a new runtime (a restarted app) starts from the defaults.
#include <string_view>

#include "engine/core/System.h"

namespace games::flappy {

class GlobalValue final : public engine::System {
public:
    // Sound effects on.
    bool isSound = true;
    // Music on (nothing switches it in this game).
    bool isMusic = true;
    // Set by Restart; once set it stays set for the rest of the run.
    bool isRestart = false;
    // Blood effect on bird death.
    bool isBlood = true;

    // This run's values (made with the defaults on first use).
    static GlobalValue& Get();

    std::string_view Name() const override { return "flappy.GlobalValue"; }
};

}  // namespace games::flappy
