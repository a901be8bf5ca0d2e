#pragma once
// A sound: mono float samples (-1..1) at a sample rate, with a name. Clips are made
// in code (tones, glides, noise, chords, each shaped by an envelope; layered or
// strung together) and shared: every holder keeps an AudioClipPtr, and a clip never
// changes once made.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// Samples per second of every clip the engine makes, and of the mixer's output.
inline constexpr int kAudioSampleRate = 44100;

enum class Waveform { Sine, Square, Triangle, Saw };

// Attack, decay, sustain, release: the loudness over a clip of some length. The level
// rises 0 -> 1 over attack seconds, falls to sustain (0..1) over decay seconds, holds,
// and for the last release seconds of the clip falls linearly from where it was to 0.
// A clip shorter than attack + release shrinks both in proportion to fit.
struct Envelope {
    float attack = 0.005f;  // seconds
    float decay = 0.05f;    // seconds
    float sustain = 0.7f;   // level 0..1
    float release = 0.05f;  // seconds, ending at the clip's end
    // The level 0..1 at t seconds into a clip lasting length seconds.
    float Level(float t, float length) const;
};

// A tone, or a glide when endFrequency is set: the pitch moves exponentially (evenly
// in musical terms) from frequency to endFrequency over the clip.
struct ToneDef {
    Waveform wave = Waveform::Sine;
    float frequency = 440;   // Hz at the start
    float endFrequency = 0;  // Hz at the end; 0 = same as frequency
    float seconds = 0.2f;
    float amplitude = 0.5f;  // peak, 0..1
    Envelope envelope;
};

// Noise: white, or low-passed with a cutoff that may glide (a rumble, a whoosh).
// Scaled so its loudest sample is amplitude before the envelope applies.
struct NoiseDef {
    float seconds = 0.3f;
    float amplitude = 0.5f;
    float cutoff = 0;     // Hz of a one-pole low-pass at the start; 0 = white noise
    float endCutoff = 0;  // Hz at the end; 0 = same as cutoff
    uint32_t seed = 1;    // the same seed gives the same samples
    Envelope envelope;
};

// One clip placed in a mix: from offset seconds, scaled by gain.
struct AudioLayer {
    AudioClipPtr clip;
    float offset = 0;  // seconds
    float gain = 1;
};

class AudioClip {
public:
    AudioClip(std::string name, std::vector<float> samples, int sampleRate = kAudioSampleRate);

    const std::string& name() const { return name_; }
    // Seconds.
    float length() const { return sampleRate_ > 0 ? float(samples_.size()) / float(sampleRate_) : 0.f; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return 1; }
    const std::vector<float>& samples() const { return samples_; }
    // The largest absolute sample, 0..1 for a well-made clip.
    float Peak() const;

    // Synthesis. Every maker returns a new shared clip.
    static AudioClipPtr FromSamples(std::string name, std::vector<float> samples, int sampleRate = kAudioSampleRate);
    static AudioClipPtr Silence(std::string name, float seconds);
    static AudioClipPtr Tone(std::string name, const ToneDef& def);
    static AudioClipPtr Noise(std::string name, const NoiseDef& def);
    // Notes sounding together: def with each frequency in turn (a glide keeps its
    // ratio), each at def.amplitude / count so the chord peaks no higher than def.
    static AudioClipPtr Chord(std::string name, const ToneDef& def, std::span<const float> frequencies);
    // Layers summed; as long as the layer that ends last. Not limited: keep gains sane.
    static AudioClipPtr Mix(std::string name, std::span<const AudioLayer> layers);
    // Clips one after another.
    static AudioClipPtr Concat(std::string name, std::span<const AudioClipPtr> clips);

    // The engine's ready-made sounds, made once and shared: "click", "coin", "jump",
    // "hit", "explode", "whoosh", "gameover" and "music" (a loopable bed of a few
    // seconds). Case, spaces and underscores are ignored ("Game Over" works). An
    // unknown name logs a warning and returns null.
    static AudioClipPtr Preset(std::string_view name);
    static std::span<const std::string_view> PresetNames();

private:
    std::string name_;
    std::vector<float> samples_;
    int sampleRate_;
};

}  // namespace engine
