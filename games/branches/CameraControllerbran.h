#pragma once
// Follows the runner along X at a share of its speed, catching up when it lags, but
// never waits for a blocked runner.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace games::branches {

class GameManagerbran;
class ParentPlayerControllerbran;
class PlayerControllerbran;

class CameraControllerbran final : public engine::Component {
public:
    // Base camera speed as a share of the running speed.
    float camSpeedFactor = 0.8f;
    engine::Ref<GameManagerbran> gameManager;
    engine::Ref<ParentPlayerControllerbran> parentPlayerController;
    engine::Ref<PlayerControllerbran> playerController;
    // Background colours; one is drawn per scene start. Under a gradient sky the
    // drawn colour is the horizon and the fog (so the far trunk fades into it), and
    // the entry of skyTops at the same index, when there is one, the zenith.
    std::vector<engine::Color> colors, skyTops;
    int drawnColor = -1;
    float cameraSpeed = 0, defaultCameraSpeed = 0, initialDeltaX = 0;

    void Start() override;
    void LateUpdate() override;
};

}  // namespace games::branches
