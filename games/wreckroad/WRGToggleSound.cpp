/*
 * Keeps one volume value in step across the prefs, the button image and the audio source. Awake
 * finds the source and reads the stored value, and ToggleSound flips it; both end in Apply, which
 * pushes currentState to all three.
 */
#include "games/wreckroad/WRGToggleSound.h"

#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace games::wreckroad::Types {

using namespace engine;

void WRGToggleSound::Awake() {
    if (!soundObject)
        if (SceneObject* player = SceneObject::FindWithTag(soundObjectTag)) soundObject = player->GetComponent<AudioSource>();
    // With nothing stored yet, the source's own volume becomes the starting state, and Apply then
    // stores it.
    const float fallback = soundObject ? soundObject->volume : currentState;
    currentState = Prefs::GetFloat(playerPref, fallback);
    Apply();
}

void WRGToggleSound::ToggleSound() {
    // 1 - 1 gives 0 and 1 - 0 gives 1, so each call switches between on and off.
    currentState = 1 - currentState;
    Apply();
}

void WRGToggleSound::StartSound() {
    if (AudioSource* source = soundObject.Get()) source->Play();
}

void WRGToggleSound::Apply() {
    Prefs::SetFloat(playerPref, currentState);
    if (auto* image = GetComponent<Image>()) image->color.a = currentState == 1 ? 1.0f : 0.5f;
    if (AudioSource* source = soundObject.Get()) source->volume = currentState;
}

const MethodTable* WRGToggleSound::Methods() const {
    static const MethodTable table{{
        {"ToggleSound", &WRGToggleSound::ToggleSound},
        {"StartSound", &WRGToggleSound::StartSound},
    }};
    return &table;
}

}  // namespace games::wreckroad::Types
