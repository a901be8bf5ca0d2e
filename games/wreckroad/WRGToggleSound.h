#pragma once
// The sound switch: on its button, it keeps the scene's sound player on or off,
// stores the choice under playerPref (a float, 1 on, 0 off) and shows it by the
// button's opacity (full when on, half when off).
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace games::wreckroad::Types {

class WRGToggleSound final : public engine::Component {
public:
    std::string soundObjectTag = "Sound";
    engine::Ref<engine::AudioSource> soundObject;
    // The stored key; players' saved setting.
    std::string playerPref = "SoundVolume";
    float currentState = 1;

    void Awake() override;
    void ToggleSound();
    // Starts the sound player's own clip.
    void StartSound();

    const engine::MethodTable* Methods() const override;

private:
    void Apply();
};

}  // namespace games::wreckroad::Types
