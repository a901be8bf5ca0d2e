#pragma once
// A sound that goes with an object: a random clip of its list when the object starts
// (unless told not to), or a clip asked for, on the audio source of the object tagged
// `soundSourceTag`, so the game's sound switch mutes it too.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace games::lanedash {

class LDGPlaySound final : public engine::Component {
public:
    // Set in the scene.
    std::vector<engine::AudioClipPtr> sounds;
    bool playOnStart = true;
    std::string soundSourceTag = "GameController";

    void Start() override;
    // A random clip of the list.
    void PlaySound();
    void PlaySound(const engine::AudioClipPtr& clip);
};

}  // namespace games::lanedash
