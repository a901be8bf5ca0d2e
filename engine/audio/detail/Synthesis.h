#pragma once
// Internal to engine/audio: the synthesis behind AudioClip's makers, into buffers the
// caller owns, so that a sound of many notes (the music bed) reuses one scratch
// buffer instead of making a clip a note.
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::audio {

// The samples of AudioClip::Tone(def), written into out (sized for def.seconds).
void SynthesiseTone(std::span<float> out, const ToneDef& def);
// Adds gain times the tone's samples into out from sample `at` on (cut off at out's
// end), synthesising them into scratch.
void AddTone(std::span<float> out, size_t at, const ToneDef& def, float gain, std::vector<float>& scratch);
// Samples in a clip of this many seconds at the engine's rate.
int SampleCount(float seconds);

}  // namespace engine::audio
