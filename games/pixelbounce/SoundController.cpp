/*
 * Builds a pool of effect sources and two music sources as children of one kept object, then
 * serves static play requests by stepping round the pool. Awake has to claim the instance and fill
 * the pool first; until then Play drops its requests.
 */
#include "games/pixelbounce/SoundController.h"

#include <string>

namespace games::pixelbounce {

void SoundController::Awake() {
    // A losing copy's object is already destroyed here, so nothing more may be touched.
    if (!ClaimInstance(true)) return;
    for (int i = 0; i < _audioChannels; ++i) {
        engine::SceneObject* o = engine::CreateObject("AudioChannel " + std::to_string(i), &transform());
        channels.push_back(o->AddComponent<engine::AudioSource>());
    }
    for (int i = 0; i < 2; ++i) {
        engine::SceneObject* o = engine::CreateObject("MusicChannel " + std::to_string(i), &transform());
        auto* music = o->AddComponent<engine::AudioSource>();
        music->loop = true;
        // Worked out once, at creation: the defaults give 1 x 0.5 = 0.5.
        music->volume = _musicVol * _masterVol;
        (i == 0 ? musicChannel0 : musicChannel1) = music;
    }
}

void SoundController::Play(const engine::AudioClipPtr& clip, float volume, float pitch) {
    SoundController* self = instance.Get();
    if (!self || !clip || self->channels.empty()) return;
    // Steps before playing: with ten channels the first sound takes channel 1, and 9 wraps to 0.
    self->channel = (self->channel + 1) % int(self->channels.size());
    engine::AudioSource* source = self->channels[size_t(self->channel)].Get();
    if (!source) return;
    source->clip = clip;
    source->volume = self->_soundVol * self->_masterVol * volume;
    source->pitch = pitch;
    source->Play();
}

void SoundController::Destroysound() { engine::Destroy(&sceneObject()); }

const engine::MethodTable* SoundController::Methods() const {
    static const engine::MethodTable table{{{"Destroysound", &SoundController::Destroysound}}};
    return &table;
}

}  // namespace games::pixelbounce
