#pragma once
// Plays a sound on the audio source of the object with a tag (the controller's), so
// it outlives the button or effect that asked: a random clip of its list when it
// starts (unless told not to) or on "PlaySound", or a given clip.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace games::endlessleap {

class ELPPlaySound final : public engine::Component {
public:
    std::vector<engine::AudioClipPtr> sounds;
    std::string soundSourceTag = "GameController";
    bool playOnStart = true;

    void Start() override;
    // A random clip of the list; nothing when the list is empty.
    void PlaySound();
    void PlaySound(const engine::AudioClipPtr& clip) const;

    const engine::MethodTable* Methods() const override;
};

}  // namespace games::endlessleap
