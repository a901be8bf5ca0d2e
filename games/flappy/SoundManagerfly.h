#pragma once
// The game's sound effects and music: two sources on its own object, and the clips
// the scene lists, played by name or directly. Every operation is static and acts on
// the live manager (the last one created); with none in the scene they do nothing.
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/standalone/LiveComponent.h"

namespace games::flappy {

class SoundManagerfly final : public framework::standalone::LiveComponent<SoundManagerfly> {
public:
    // Set in the scene: clips looked up by their names.
    std::vector<engine::AudioClipPtr> musics;
    std::vector<engine::AudioClipPtr> sounds;
    // Added to this object at start.
    engine::Ref<engine::AudioSource> musicAudio;
    engine::Ref<engine::AudioSource> soundFx;

    void Awake() override;
    void Start() override;

    // Plays clip once on the effects source, at that source's volume times volume.
    static void PlaySfx(const engine::AudioClipPtr& clip, float volume = 1);
    // Plays the first clip of `sounds` with this name on the effects source.
    static void PlaySfx(std::string_view nameSound);
    // Plays the first clip of `musics` with this name on the music source.
    static void PlayMusic(std::string_view nameMusic);

    // The volumes of the two sources, 0..1 (0 without a manager).
    static float MusicVolume() { return VolumeOf(OnLive(&SoundManagerfly::musicAudio)); }
    static void SetMusicVolume(float volume) { SetVolume(OnLive(&SoundManagerfly::musicAudio), volume); }
    static float SoundVolume() { return VolumeOf(OnLive(&SoundManagerfly::soundFx)); }
    static void SetSoundVolume(float volume) { SetVolume(OnLive(&SoundManagerfly::soundFx), volume); }

private:
    static float VolumeOf(const engine::Ref<engine::AudioSource>& source) { return source ? source->volume : 0.0f; }
    static void SetVolume(const engine::Ref<engine::AudioSource>& source, float volume) {
        if (source) source->volume = volume;
    }
    // The live manager's clip of this name in one of its lists; null, saying why, when
    // there is no manager or no such clip.
    static const engine::AudioClipPtr* FindClip(std::vector<engine::AudioClipPtr> SoundManagerfly::*list,
                                                std::string_view name);
};

}  // namespace games::flappy
