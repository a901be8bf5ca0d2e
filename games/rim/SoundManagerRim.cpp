/*
 * Plays clips as one-shots; a missing source or clip means silence, and a failed lookup is retried
 * next call.
 */
#include "games/rim/SoundManagerRim.h"

#include "engine/core/SceneObject.h"

namespace games::rim {

void SoundManagerRim::Play(const engine::AudioClipPtr& clip) {
    if (!source_) source_ = engine::FindObjectOfType<engine::AudioSource>();
    if (source_ && clip) source_->PlayOneShot(clip, 1);
}

}  // namespace games::rim
