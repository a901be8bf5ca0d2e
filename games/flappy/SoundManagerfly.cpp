/*
 * Gives its object two audio sources at start, a looping one for music and one for effects, and
 * plays clips on them through static calls. Awake publishes the manager before Start adds the
 * sources; until then the source references are empty and play requests do nothing. Playing by
 * name looks the clip up first.
 */
#include "games/flappy/SoundManagerfly.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "games/flappy/GlobalValue.h"

namespace games::flappy {

void SoundManagerfly::Awake() { instance = this; }

void SoundManagerfly::Start() {
    auto* music = sceneObject().AddComponent<engine::AudioSource>();
    music->loop = true;
    music->volume = 0.5f;
    auto* fx = sceneObject().AddComponent<engine::AudioSource>();
    fx->volume = 1;
    const GlobalValue& settings = GlobalValue::Get();
    // The switches are read once here, so a later change has to go through the volume setters to
    // be heard.
    if (!settings.isMusic) music->volume = 0;
    if (!settings.isSound) fx->volume = 0;
    musicAudio = music;
    soundFx = fx;
}

void SoundManagerfly::PlaySfx(const engine::AudioClipPtr& clip, float volume) {
    engine::AudioSource* fx = OnLive(&SoundManagerfly::soundFx).Get();
    if (fx && clip) fx->PlayOneShot(clip, fx->volume * volume);
}

void SoundManagerfly::PlaySfx(std::string_view nameSound) {
    if (const engine::AudioClipPtr* clip = FindClip(&SoundManagerfly::sounds, nameSound)) PlaySfx(*clip);
}

void SoundManagerfly::PlayMusic(std::string_view nameMusic) {
    const engine::AudioClipPtr* clip = FindClip(&SoundManagerfly::musics, nameMusic);
    engine::AudioSource* music = OnLive(&SoundManagerfly::musicAudio).Get();
    if (clip && music) music->PlayOneShot(*clip, music->volume);
}

const engine::AudioClipPtr* SoundManagerfly::FindClip(std::vector<engine::AudioClipPtr> SoundManagerfly::*list,
                                                      std::string_view name) {
    SoundManagerfly* self = instance.Get();
    if (!self) {
        engine::Log::Message("No SoundManager found");
        return nullptr;
    }
    // Empty slots are skipped and the first match wins. The pointer leads into the manager's own
    // list, so it holds only while that list is unchanged.
    for (const auto& clip : self->*list)
        if (clip && clip->name() == name) return &clip;
    engine::Log::Message("No audio found, check the name correctly");
    return nullptr;
}

}  // namespace games::flappy
