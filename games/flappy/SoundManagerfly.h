#pragma once
// The game's sound effects and music: two sources on its own object, and the clips
// the scene lists, played by name or directly. Every operation is static and acts on
// the live manager; with none in the scene they do nothing.
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace games::flappy {

class SoundManagerfly final : public engine::Component {
public:
    // The live manager (the last one created), or null.
    static inline engine::Ref<SoundManagerfly> instance;

    // Set in the scene: clips looked up by their names.
    std::vector<engine::AudioClipPtr> musics;
    std::vector<engine::AudioClipPtr> sounds;
    // Added to this object at start.
    engine::Ref<engine::AudioSource> musicAudio;
    engine::Ref<engine::AudioSource> soundFx;

    void Awake() override;
    void Start() override;

    // Plays clip once on the effects source, at that source's volume.
    static void PlaySfx(const engine::AudioClipPtr& clip);
    // The same, at the source's volume times volume.
    static void PlaySfx(const engine::AudioClipPtr& clip, float volume);
    // Plays the first clip of `sounds` with this name on the effects source.
    static void PlaySfx(std::string_view nameSound);
    // Plays the first clip of `musics` with this name on the music source.
    static void PlayMusic(std::string_view nameMusic);

    // The volumes of the two sources, 0..1 (0 without a manager).
    static float MusicVolume();
    static void SetMusicVolume(float volume);
    static float SoundVolume();
    static void SetSoundVolume(float volume);
};

}  // namespace games::flappy
