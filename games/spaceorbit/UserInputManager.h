#pragma once
// Restarts the level: a release of the pointer over the 3D button "Btn-Restart", or
// the R key. It also sets the time scale and the physics step the game runs at.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace games::spaceorbit {

inline constexpr const char* kRestartButtonName = "Btn-Restart";

class UserInputManager final : public engine::Component {
public:
    bool canTap = true;
    engine::AudioClipPtr tapSfx;

    void Awake() override;
    void Update() override;
};

}  // namespace games::spaceorbit
