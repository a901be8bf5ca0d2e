/*
 * Holds one volume for a list of audio sources. Start adds the tagged music and reads the stored
 * value, ToggleSound flips and stores it, and both pass it on through Apply.
 */
#include "games/endlessleap/ELPToggleSound.h"

#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"

namespace games::endlessleap {

using namespace engine;

void ELPToggleSound::Start() {
    for (SceneObject* music : SceneObject::FindObjectsWithTag(musicTag))
        if (auto* source = music->GetComponent<AudioSource>()) sounds.push_back(source);
    // Until a value is stored, the first source's volume is used for the whole list.
    float current = !sounds.empty() && sounds.front() ? sounds.front()->volume : 1;
    volume = Prefs::GetFloat(kSoundVolumeKey, current);
    Apply();
}

void ELPToggleSound::ToggleSound() {
    // A volume between the two ends switches off first: 0.4 goes to 0, then to 1.
    volume = volume > 0 ? 0 : 1;
    Prefs::SetFloat(kSoundVolumeKey, volume);
    Apply();
}

void ELPToggleSound::Apply() {
    for (const Ref<AudioSource>& source : sounds)
        if (source) source->volume = volume;
    if (buttonImage) buttonImage->color.a = volume > 0 ? 1.f : 0.5f;
}

const MethodTable* ELPToggleSound::Methods() const {
    static const MethodTable table{{
        {"ToggleSound", &ELPToggleSound::ToggleSound},
    }};
    return &table;
}

}  // namespace games::endlessleap
