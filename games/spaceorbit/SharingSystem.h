#pragma once
// The share button (the 3D object "ShareButton" on the game-over panel): a release on
// it takes the main camera's picture of the end, with the ship shown and the panel's
// backdrop, its title and the button hidden, writes it as "gameshot.png" in the data
// folder and hands it to the share sheet 1.5 s later.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/ScreenCapture.h"

namespace games::spaceorbit {

inline constexpr const char* kShareButtonName = "ShareButton";
inline constexpr const char* kScreenshotFile = "gameshot.png";

class SharingSystem final : public engine::Component {
public:
    std::string gameTitle = "Rezir Odavu!";
    engine::AudioClipPtr cameraSfx;
    bool canTap = true;
    // Set in the scene.
    engine::Ref<engine::SceneObject> uiGameFinishPlane, uiGameFinishLabel;
    // Found when it starts.
    engine::Ref<engine::SceneObject> player;

    // The picture's path: the data folder + "/gameshot.png".
    static std::string ScreenshotPath();

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    const engine::MethodTable* Methods() const override;

private:
    engine::Routine CRShare(std::string path);
    void ShowPanel(bool shown);
    void EnableTap() { canTap = true; }

    std::shared_ptr<engine::ScreenImage> capture_;
    std::string capturePath_;
};

}  // namespace games::spaceorbit
