/*
 * Keeps one volume for the whole game in currentState, with the stored preference and the scene
 * following it. Start and ToggleSound both settle currentState first and then call Apply, which
 * copies it to the source and the button.
 */
#include "games/lanedash/LDGToggleSound.h"

#include "engine/core/Prefs.h"

namespace games::lanedash {

using namespace engine;

namespace {
constexpr const char* kSoundVolumeKey = "SoundVolume";
}  // namespace

void LDGToggleSound::Start() {
    float current = soundObject ? soundObject->volume : currentState;
    currentState = Prefs::GetFloat(kSoundVolumeKey, current);
    Apply();
}

void LDGToggleSound::ToggleSound() {
    // Any volume above 0 counts as on: a stored 0.4 goes to 0, and the next press gives 1, not
    // 0.4.
    currentState = currentState > 0 ? 0.0f : 1.0f;
    Prefs::SetFloat(kSoundVolumeKey, currentState);
    Apply();
}

void LDGToggleSound::Apply() {
    if (soundObject) soundObject->volume = currentState;
    if (buttonImage) buttonImage->color.a = currentState > 0 ? 1.0f : 0.5f;
}

const MethodTable* LDGToggleSound::Methods() const {
    static const MethodTable table{{{"ToggleSound", &LDGToggleSound::ToggleSound}}};
    return &table;
}

}  // namespace games::lanedash
