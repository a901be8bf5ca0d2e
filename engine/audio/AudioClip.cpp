#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/detail/Synthesis.h"

namespace engine {

namespace {

using audio::SampleCount;

// One cycle of each waveform at a phase in [0, 1] (1 reads as 0), each starting at 0
// and rising. Inline, branch-free and free of library calls: synthesis asks for one a
// sample, in loops the compiler can vectorise.
struct SineWave {
    float operator()(float phase) const {
        // sin(2 pi p) = -sin(2 pi x) for x = p - 1/2, folded into a quarter cycle
        // (sin(pi - a) = sin a), where the Taylor series to the 13th power is within
        // float precision. Multiplied by the series' reciprocals, made once here.
        constexpr float k3 = -1.0f / 6, k5 = -1.0f / 20, k7 = -1.0f / 42, k9 = -1.0f / 72, k11 = -1.0f / 110,
                        k13 = -1.0f / 156;
        float x = phase - 0.5f;
        x = std::min(x, 0.5f - x);   // above 1/4: 1/2 - x
        x = std::max(x, -0.5f - x);  // below -1/4: -1/2 - x
        float a = 2 * std::numbers::pi_v<float> * x, a2 = a * a;
        return -a * (1 + k3 * a2 * (1 + k5 * a2 * (1 + k7 * a2 * (1 + k9 * a2 * (1 + k11 * a2 * (1 + k13 * a2))))));
    }
};
struct SquareWave {
    float operator()(float phase) const { return phase < 0.5f ? 1.f : -1.f; }
};
struct TriangleWave {
    // Up from 0 to 1 by a quarter, down to -1 by three quarters, back up to 0.
    float operator()(float phase) const { return std::max(std::min(4 * phase, 2 - 4 * phase), 4 * phase - 4); }
};
struct SawWave {
    // Up from 0 to 1 over the first half, then from -1 back to 0.
    float operator()(float phase) const { return 2 * (phase - float(int(phase + 0.5f))); }
};

// Fills `out` with amplitude times the wave, its phase moving on by `step` cycles a
// sample, the step itself multiplied by `ratio` after each sample (a glide unless 1).
template <class Wave>
void Oscillate(std::span<float> out, Wave wave, float amplitude, double step, double ratio) {
    const int n = int(out.size());
    if (ratio == 1 && step >= 0 && double(n) * step < 1e9) {
        // A steady pitch: each sample's phase from its index alone, so no sample waits
        // for the one before it.
        for (int i = 0; i < n; ++i) {
            double cycles = double(i) * step;
            out[size_t(i)] = amplitude * wave(float(cycles - double(int(cycles))));
        }
        return;
    }
    // A glide: each phase depends on the one before, so the phases are found first
    // (written into out) and the wave is then taken of all of them in a loop with no
    // dependence between samples.
    double phase = 0;
    for (float& sample : out) {
        sample = float(phase);
        phase += step;
        if (phase >= 1 || phase < 0) phase -= std::floor(phase);
        step *= ratio;
    }
    for (float& sample : out) sample = amplitude * wave(sample);
}

void Oscillate(std::span<float> out, Waveform wave, float amplitude, double step, double ratio) {
    switch (wave) {
        case Waveform::Sine: return Oscillate(out, SineWave{}, amplitude, step, ratio);
        case Waveform::Square: return Oscillate(out, SquareWave{}, amplitude, step, ratio);
        case Waveform::Triangle: return Oscillate(out, TriangleWave{}, amplitude, step, ratio);
        case Waveform::Saw: return Oscillate(out, SawWave{}, amplitude, step, ratio);
    }
}

// The per-sample factor of an exponential glide from a to b over n samples (a to b
// evenly in musical terms); 1 when there is no glide.
double GlideRatio(float a, float b, size_t n) {
    if (b <= 0 || a <= 0 || a == b || n == 0) return 1;
    return std::pow(double(b) / a, 1.0 / double(n));
}

// Small, fast and reproducible; the engine's Random is left to the games.
struct XorShift {
    uint32_t state;
    explicit XorShift(uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    float Next() {  // uniform in [-1, 1)
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return float(state >> 8) / float(1u << 23) - 1.f;
    }
};

// An envelope's attack and release once fitted to a clip's length: a clip shorter
// than the two shrinks both in proportion, so it still sounds.
struct FittedEnvelope {
    float attack, release, releaseStart;
    FittedEnvelope(const Envelope& env, float length) {
        attack = std::max(env.attack, 0.f);
        release = std::max(env.release, 0.f);
        if (attack + release > length) {
            float k = length / (attack + release);
            attack *= k;
            release *= k;
        }
        releaseStart = length - release;
    }
    // The level before the release starts, at time u.
    float AttackDecaySustain(const Envelope& env, float u) const {
        if (u < attack) return u / attack;
        u -= attack;
        if (u < env.decay) return 1 - (1 - env.sustain) * u / env.decay;
        return env.sustain;
    }
};

// The first sample index in [from, to) at whose time `reached` holds (a condition that
// stays true once it holds), else `to`.
template <class Reached>
int FirstSampleWhere(int from, int to, Reached reached) {
    while (from < to) {
        int mid = from + (to - from) / 2;
        if (reached(float(mid) / kAudioSampleRate)) to = mid;
        else from = mid + 1;
    }
    return from;
}

// Multiplies each sample by the envelope's Level at its time: the same levels, found a
// stage at a time (attack, decay, sustain, release) instead of asking Level a sample.
void ApplyEnvelope(std::span<float> s, const Envelope& env) {
    const int n = int(s.size());
    const float length = float(n) / kAudioSampleRate;
    const FittedEnvelope fit(env, length);
    auto time = [](int i) { return float(i) / kAudioSampleRate; };
    const int end = FirstSampleWhere(0, n, [&](float t) { return t >= length; });
    const int release =
        fit.release > 0 ? FirstSampleWhere(0, end, [&](float t) { return t >= fit.releaseStart; }) : end;
    const int decay = FirstSampleWhere(0, release, [&](float t) { return !(t < fit.attack); });
    const int sustain = FirstSampleWhere(decay, release, [&](float t) { return !(t - fit.attack < env.decay); });
    int i = 0;
    for (; i < decay; ++i) s[i] *= time(i) / fit.attack;
    for (; i < sustain; ++i) s[i] *= 1 - (1 - env.sustain) * (time(i) - fit.attack) / env.decay;
    for (; i < release; ++i) s[i] *= env.sustain;
    if (i < end) {
        const float from = fit.AttackDecaySustain(env, fit.releaseStart);
        for (; i < end; ++i) s[i] *= from * (length - time(i)) / fit.release;
    }
    for (; i < n; ++i) s[i] *= 0.f;
}

// How many samples a clip has at the engine's rate.
size_t LengthAtEngineRate(const AudioClip& clip) {
    if (clip.sampleRate() == kAudioSampleRate) return clip.samples().size();
    return size_t(std::lround(double(clip.samples().size()) * kAudioSampleRate / clip.sampleRate()));
}

// A clip's samples at the engine's rate: its own when it is at that rate, else
// resampled (linear interpolation) into `resampled`.
std::span<const float> AtEngineRate(const AudioClip& clip, std::vector<float>& resampled) {
    if (clip.sampleRate() == kAudioSampleRate || clip.samples().empty()) return clip.samples();
    const auto& in = clip.samples();
    size_t n = LengthAtEngineRate(clip);
    resampled.resize(n);
    double step = double(clip.sampleRate()) / kAudioSampleRate;
    for (size_t i = 0; i < n; ++i) {
        double pos = i * step;
        size_t k = size_t(pos);
        float a = in[std::min(k, in.size() - 1)], b = in[std::min(k + 1, in.size() - 1)];
        resampled[i] = a + (b - a) * float(pos - double(k));
    }
    return resampled;
}

}  // namespace

float Envelope::Level(float t, float length) const {
    if (t < 0 || t >= length) return 0;
    FittedEnvelope fit(*this, length);
    if (fit.release > 0 && t >= fit.releaseStart)
        return fit.AttackDecaySustain(*this, fit.releaseStart) * (length - t) / fit.release;
    return fit.AttackDecaySustain(*this, t);
}

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate > 0 ? sampleRate : kAudioSampleRate) {}

float AudioClip::Peak() const {
    float peak = 0;
    for (float s : samples_) peak = std::max(peak, std::abs(s));
    return peak;
}

AudioClipPtr AudioClip::FromSamples(std::string name, std::vector<float> samples, int sampleRate) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), sampleRate);
}

AudioClipPtr AudioClip::Silence(std::string name, float seconds) {
    return FromSamples(std::move(name), std::vector<float>(SampleCount(seconds), 0.f));
}

AudioClipPtr AudioClip::Tone(std::string name, const ToneDef& def) {
    std::vector<float> s(SampleCount(def.seconds));
    audio::SynthesiseTone(s, def);
    return FromSamples(std::move(name), std::move(s));
}

AudioClipPtr AudioClip::Noise(std::string name, const NoiseDef& def) {
    std::vector<float> s(SampleCount(def.seconds));
    XorShift rng(def.seed);
    for (float& v : s) v = rng.Next();
    if (def.cutoff > 0) {
        // A one-pole low-pass; its cutoff glides like a tone's pitch.
        double cutoff = def.cutoff, ratio = GlideRatio(def.cutoff, def.endCutoff, s.size());
        float a = float(1 - std::exp(-2 * std::numbers::pi * cutoff / kAudioSampleRate)), y = 0;
        for (float& v : s) {
            y += a * (v - y);
            v = y;
            if (ratio != 1) {
                cutoff *= ratio;
                a = float(1 - std::exp(-2 * std::numbers::pi * cutoff / kAudioSampleRate));
            }
        }
    }
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    if (peak > 0)
        for (float& v : s) v *= def.amplitude / peak;
    ApplyEnvelope(s, def.envelope);
    return FromSamples(std::move(name), std::move(s));
}

AudioClipPtr AudioClip::Chord(std::string name, const ToneDef& def, std::span<const float> frequencies) {
    std::vector<float> out(SampleCount(def.seconds), 0.f), scratch;
    for (float f : frequencies) {
        ToneDef note = def;
        note.frequency = f;
        if (def.endFrequency > 0 && def.frequency > 0) note.endFrequency = f * def.endFrequency / def.frequency;
        note.amplitude = def.amplitude / float(frequencies.size());
        audio::AddTone(out, 0, note, 1, scratch);
    }
    return FromSamples(std::move(name), std::move(out));
}

AudioClipPtr AudioClip::Mix(std::string name, std::span<const AudioLayer> layers) {
    // Sized once for the layer that ends last, so no layer moves what is mixed so far.
    size_t length = 0;
    for (const AudioLayer& layer : layers)
        if (layer.clip) length = std::max(length, size_t(SampleCount(layer.offset)) + LengthAtEngineRate(*layer.clip));
    std::vector<float> out(length, 0.f), resampled;
    for (const AudioLayer& layer : layers) {
        if (!layer.clip) continue;
        std::span<const float> in = AtEngineRate(*layer.clip, resampled);
        float* to = out.data() + SampleCount(layer.offset);
        for (size_t i = 0; i < in.size(); ++i) to[i] += layer.gain * in[i];
    }
    return FromSamples(std::move(name), std::move(out));
}

AudioClipPtr AudioClip::Concat(std::string name, std::span<const AudioClipPtr> clips) {
    std::vector<float> out, resampled;
    for (const AudioClipPtr& clip : clips) {
        if (!clip) continue;
        std::span<const float> in = AtEngineRate(*clip, resampled);
        out.insert(out.end(), in.begin(), in.end());
    }
    return FromSamples(std::move(name), std::move(out));
}

namespace audio {

int SampleCount(float seconds) { return seconds > 0 ? int(std::lround(double(seconds) * kAudioSampleRate)) : 0; }

void SynthesiseTone(std::span<float> out, const ToneDef& def) {
    Oscillate(out, def.wave, def.amplitude, double(def.frequency) / kAudioSampleRate,
              GlideRatio(def.frequency, def.endFrequency, out.size()));
    ApplyEnvelope(out, def.envelope);
}

void AddTone(std::span<float> out, size_t at, const ToneDef& def, float gain, std::vector<float>& scratch) {
    scratch.resize(size_t(SampleCount(def.seconds)));
    SynthesiseTone(scratch, def);
    size_t n = at < out.size() ? std::min(scratch.size(), out.size() - at) : 0;
    for (size_t i = 0; i < n; ++i) out[at + i] += gain * scratch[i];
}

}  // namespace audio

}  // namespace engine
