#pragma once
// Twist's two sounds, played as one-shots on one source: a hop and the fall.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace games::twist {

class SoundManagertwis final : public engine::Component {
public:
    // Set in the scene.
    engine::AudioClipPtr soundJump, soundFail;
    engine::Ref<engine::AudioSource> audioSource;

    void PlaySoundJump();
    void PlaySoundFail();
};

}  // namespace games::twist
