/*
 * Picks what to play and when, and leaves finding the audio source to the tagged-sound helpers at
 * each call.
 */
#include "games/lanedash/LDGPlaySound.h"

#include "games/lanedash/SoundSource.h"

namespace games::lanedash {

void LDGPlaySound::Start() {
    if (playOnStart) PlaySound();
}

void LDGPlaySound::PlaySound() { PlayRandomOnTagged(soundSourceTag, sounds); }

void LDGPlaySound::PlaySound(const engine::AudioClipPtr& clip) { PlayOnTagged(soundSourceTag, clip); }

}  // namespace games::lanedash
