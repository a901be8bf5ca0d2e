#pragma once
// Lane Dash plays every sound on the audio source of the object carrying a tag (the
// game controller's, by default), so one switch mutes the whole game.
#include <span>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace games::lanedash {

// Plays clip once on the first object tagged `tag`; nothing without a clip, an object
// or a source.
void PlayOnTagged(std::string_view tag, const engine::AudioClipPtr& clip);
// The same with a clip picked at random from `clips` (nothing when empty).
void PlayRandomOnTagged(std::string_view tag, std::span<const engine::AudioClipPtr> clips);

}  // namespace games::lanedash
