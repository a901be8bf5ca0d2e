/*
 * Plays a clip through an audio source looked up by tag at each call, so a missing object or
 * source just means silence.
 */
#include "games/endlessleap/ELPPlaySound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace games::endlessleap {

using namespace engine;

void ELPPlaySound::Start() {
    if (playOnStart) PlaySound();
}

void ELPPlaySound::PlaySound() {
    if (sounds.empty()) return;
    // The index needs the integer Range to leave out its upper end: three clips must give 0, 1 or
    // 2.
    PlaySound(sounds[size_t(Random::Range(0, int(sounds.size())))]);
}

void ELPPlaySound::PlaySound(const AudioClipPtr& clip) const {
    if (!clip) return;
    if (SceneObject* player = SceneObject::FindWithTag(soundSourceTag))
        if (auto* source = player->GetComponent<AudioSource>()) source->PlayOneShot(clip);
}

const MethodTable* ELPPlaySound::Methods() const {
    static const MethodTable table{{
        {"PlaySound", static_cast<void (ELPPlaySound::*)()>(&ELPPlaySound::PlaySound)},
    }};
    return &table;
}

}  // namespace games::endlessleap
