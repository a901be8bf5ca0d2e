#pragma once
// The game's two sounds, played once at full volume through the scene's first audio
// source (looked up on first use).
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace games::rim {

class SoundManagerRim final : public engine::Component {
public:
    // Set in the scene.
    engine::AudioClipPtr soundFail, soundTouch;

    void PlayFail() { Play(soundFail); }
    void PlayTouch() { Play(soundTouch); }

private:
    void Play(const engine::AudioClipPtr& clip);
    engine::Ref<engine::AudioSource> source_;
};

}  // namespace games::rim
