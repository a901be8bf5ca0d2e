#pragma once
// Plays a clip once on the object's own audio source, added on first use.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"

namespace games::spaceorbit {

inline void PlayClip(engine::SceneObject& object, const engine::AudioClipPtr& clip) {
    if (!clip) return;
    auto* source = object.GetComponent<engine::AudioSource>();
    if (!source) source = object.AddComponent<engine::AudioSource>();
    source->PlayOneShot(clip);
}

}  // namespace games::spaceorbit
