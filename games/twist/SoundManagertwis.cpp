/*
 * Plays each sound as a one-shot, so they can overlap; a missing source or clip gives silence.
 */
#include "games/twist/SoundManagertwis.h"

namespace games::twist {

void SoundManagertwis::PlaySoundJump() {
    if (audioSource && soundJump) audioSource->PlayOneShot(soundJump);
}

void SoundManagertwis::PlaySoundFail() {
    if (audioSource && soundFail) audioSource->PlayOneShot(soundFail);
}

}  // namespace games::twist
