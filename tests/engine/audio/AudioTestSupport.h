#pragma once
// Clips with samples simple enough to check a mix by hand.
#include <vector>

#include "engine/audio/AudioClip.h"

namespace audiotest {

// Every sample the same value: a mix of these is plain arithmetic.
inline engine::AudioClipPtr Dc(float value, int samples) {
    return engine::AudioClip::FromSamples("dc", std::vector<float>(size_t(samples), value));
}
inline engine::AudioClipPtr DcSeconds(float value, float seconds) {
    return Dc(value, int(seconds * engine::kAudioSampleRate + 0.5f));
}
inline engine::AudioClipPtr Samples(std::vector<float> s) { return engine::AudioClip::FromSamples("samples", std::move(s)); }

}  // namespace audiotest
