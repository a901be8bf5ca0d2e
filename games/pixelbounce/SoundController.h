#pragma once
// The game's pool of sound channels: `_audioChannels` sources ("AudioChannel 0", ...)
// played in turn, so a burst of effects never cuts one another off, and two looping
// music channels. Kept across scene loads as a single instance.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "games/pixelbounce/SingleInstance.h"

namespace games::pixelbounce {

class SoundController final : public SingleInstance<SoundController> {
public:
    int _audioChannels = 10;
    // Volumes, 0..1: every effect plays at _soundVol x _masterVol x its own volume.
    float _masterVol = 0.5f;
    float _soundVol = 1;
    float _musicVol = 1;
    std::vector<engine::Ref<engine::AudioSource>> channels;
    // The channel that played last.
    int channel = 0;
    engine::Ref<engine::AudioSource> musicChannel0, musicChannel1;

    void Awake() override;

    // Plays clip on the next channel (volume 0..1, pitch 1 = as recorded); nothing
    // without a live pool or a clip.
    static void Play(const engine::AudioClipPtr& clip, float volume, float pitch);
    void Destroysound();

    const engine::MethodTable* Methods() const override;
};

}  // namespace games::pixelbounce
