#pragma once
// Effects made in code for a framework game's sound slots.
#include <string>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "framework/SoundManager.h"

namespace framework {

// A tone gliding from frequency to endFrequency (Hz; equal for a steady one) over
// seconds, at amplitude (peak, 0..1).
inline Sound Tone(std::string name, float frequency, float endFrequency, float seconds,
                  engine::Waveform wave = engine::Waveform::Triangle, float amplitude = 0.4f) {
    return {engine::AudioClip::Tone(std::move(name), {.wave = wave, .frequency = frequency,
                                                      .endFrequency = endFrequency, .seconds = seconds,
                                                      .amplitude = amplitude})};
}

}  // namespace framework
