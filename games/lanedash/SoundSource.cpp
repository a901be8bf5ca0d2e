/*
 * Looks the tagged object up afresh on each call, so no source pointer is kept that could go stale
 * when a scene is rebuilt.
 */
#include "games/lanedash/SoundSource.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace games::lanedash {

void PlayOnTagged(std::string_view tag, const engine::AudioClipPtr& clip) {
    if (!clip) return;
    engine::SceneObject* object = engine::SceneObject::FindWithTag(tag);
    if (!object) return;
    if (auto* source = object->GetComponent<engine::AudioSource>()) source->PlayOneShot(clip);
}

void PlayRandomOnTagged(std::string_view tag, std::span<const engine::AudioClipPtr> clips) {
    if (clips.empty()) return;
    // The upper bound is exclusive: three clips give 0, 1 or 2.
    PlayOnTagged(tag, clips[size_t(engine::Random::Range(0, int(clips.size())))]);
}

}  // namespace games::lanedash
