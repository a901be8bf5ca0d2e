#include "games/flappy/SoundManagerfly.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "games/flappy/GlobalValue.h"

namespace games::flappy {

namespace {
const engine::AudioClipPtr* FindByName(const std::vector<engine::AudioClipPtr>& clips, std::string_view name) {
    for (const auto& clip : clips)
        if (clip && clip->name() == name) return &clip;
    return nullptr;
}
}  // namespace

void SoundManagerfly::Awake() { instance = this; }

void SoundManagerfly::Start() {
    auto* music = sceneObject().AddComponent<engine::AudioSource>();
    music->loop = true;
    music->volume = 0.5f;
    auto* fx = sceneObject().AddComponent<engine::AudioSource>();
    fx->volume = 1;
    const GlobalValue& settings = GlobalValue::Get();
    if (!settings.isMusic) music->volume = 0;
    if (!settings.isSound) fx->volume = 0;
    musicAudio = music;
    soundFx = fx;
}

void SoundManagerfly::PlaySfx(const engine::AudioClipPtr& clip) {
    SoundManagerfly* self = instance.Get();
    if (!self || !self->soundFx || !clip) return;
    self->soundFx->PlayOneShot(clip, self->soundFx->volume);
}

void SoundManagerfly::PlaySfx(const engine::AudioClipPtr& clip, float volume) {
    SoundManagerfly* self = instance.Get();
    if (!self || !self->soundFx || !clip) return;
    self->soundFx->PlayOneShot(clip, self->soundFx->volume * volume);
}

void SoundManagerfly::PlaySfx(std::string_view nameSound) {
    SoundManagerfly* self = instance.Get();
    if (!self) {
        engine::Log::Message("No SoundManager found");
        return;
    }
    const engine::AudioClipPtr* clip = FindByName(self->sounds, nameSound);
    if (!clip) {
        engine::Log::Message("No audio found, check the name correctly");
        return;
    }
    PlaySfx(*clip);
}

void SoundManagerfly::PlayMusic(std::string_view nameMusic) {
    SoundManagerfly* self = instance.Get();
    if (!self) {
        engine::Log::Message("No SoundManager found");
        return;
    }
    const engine::AudioClipPtr* clip = FindByName(self->musics, nameMusic);
    if (!clip) {
        engine::Log::Message("No audio found, check the name correctly");
        return;
    }
    if (self->musicAudio) self->musicAudio->PlayOneShot(*clip, self->musicAudio->volume);
}

float SoundManagerfly::MusicVolume() {
    SoundManagerfly* self = instance.Get();
    return self && self->musicAudio ? self->musicAudio->volume : 0.0f;
}

void SoundManagerfly::SetMusicVolume(float volume) {
    SoundManagerfly* self = instance.Get();
    if (self && self->musicAudio) self->musicAudio->volume = volume;
}

float SoundManagerfly::SoundVolume() {
    SoundManagerfly* self = instance.Get();
    return self && self->soundFx ? self->soundFx->volume : 0.0f;
}

void SoundManagerfly::SetSoundVolume(float volume) {
    SoundManagerfly* self = instance.Get();
    if (self && self->soundFx) self->soundFx->volume = volume;
}

}  // namespace games::flappy
