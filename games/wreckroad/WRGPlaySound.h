#pragma once
// Plays clips once on the audio source of the object with a tag (the scene's sound
// player), so an effect's sound outlives the effect.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace games::wreckroad {

class WRGPlaySound final : public engine::Component {
public:
    engine::AudioClipPtr sound;
    std::string soundSourceTag = "Sound";
    bool playOnStart = true;

    void Start() override;
    void PlaySound(const engine::AudioClipPtr& clip) const;
};

}  // namespace games::wreckroad
