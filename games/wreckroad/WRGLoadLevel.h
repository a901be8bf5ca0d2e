#pragma once
// Menu buttons: each action runs time at full speed again, plays the load sound and,
// loadDelay seconds later, loads a scene, opens a link or reloads the scene.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace games::wreckroad {

class WRGLoadLevel final : public engine::Component {
public:
    // Game seconds between the press and its action.
    float loadDelay = 1;
    std::string urlName;
    std::string levelName;
    engine::AudioClipPtr soundLoad;
    std::string soundSourceTag = "GameController";
    engine::Ref<engine::AudioSource> soundSource;

    void Start() override;
    // Loads levelName (the menu music, object "MusicSource", stops at once).
    void LoadLevel();
    void LoadURL();
    void RestartLevel();

    const engine::MethodTable* Methods() const override;

private:
    void Begin();
    engine::Routine CRAfterDelay(void (WRGLoadLevel::*action)());
    void LoadNow();
    void OpenNow();
    void RestartNow();
};

}  // namespace games::wreckroad
