#pragma once
// The sound switch: the game's volume (1 on, 0 off) kept under "SoundVolume", applied
// to the audio source every sound plays on, and shown by the button's alpha.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace games::lanedash {

class LDGToggleSound final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::AudioSource> soundObject;
    engine::Ref<engine::Image> buttonImage;

    float currentState = 1;

    // Reads the stored volume (the source's own when none is stored) and applies it.
    void Start() override;
    // On to off or off to on; stored at once.
    void ToggleSound();

    const engine::MethodTable* Methods() const override;

private:
    void Apply();
};

}  // namespace games::lanedash
