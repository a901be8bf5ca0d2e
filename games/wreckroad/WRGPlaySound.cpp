/*
 * Looks up the audio source by tag at each call and plays the clip there; an empty tag, a null
 * clip or a missing player or source means silence.
 */
#include "games/wreckroad/WRGPlaySound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"

namespace games::wreckroad {

using namespace engine;

void WRGPlaySound::Start() {
    if (playOnStart) PlaySound(sound);
}

void WRGPlaySound::PlaySound(const AudioClipPtr& clip) const {
    if (soundSourceTag.empty() || !clip) return;
    if (SceneObject* player = SceneObject::FindWithTag(soundSourceTag))
        if (auto* source = player->GetComponent<AudioSource>()) source->PlayOneShot(clip);
}

}  // namespace games::wreckroad
