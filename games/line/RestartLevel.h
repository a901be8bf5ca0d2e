#pragma once
// Remembers, for the rest of the app's run, that the game has been restarted, so the
// start panel is skipped; its button presses play on the scene's game manager.
#include "engine/core/Component.h"

namespace games::line {

class RestartLevel final : public engine::Component {
public:
    // False at app start; set by a restart and never cleared.
    static inline bool isRestated = false;

    // Finds the object "GameManager" and presses play.
    void Restart();

    const engine::MethodTable* Methods() const override;
};

}  // namespace games::line
