#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

int SampleCount(float seconds) { return seconds > 0 ? int(std::lround(double(seconds) * kAudioSampleRate)) : 0; }

// One cycle of each waveform at a phase in [0, 1), each starting at 0 and rising.
// Inline and free of library calls: synthesis asks for one a sample.
struct SineWave {
    float operator()(double phase) const {
        // sin(2 pi p) = -sin(2 pi x) for x = p - 1/2, folded into a quarter cycle
        // (sin(pi - a) = sin a), where the Taylor series to the 13th power is within 1e-9.
        double x = phase - 0.5;
        x = x > 0.25 ? 0.5 - x : x < -0.25 ? -0.5 - x : x;
        double a = 2 * std::numbers::pi * x, a2 = a * a;
        double series = 1 - a2 / 6 * (1 - a2 / 20 * (1 - a2 / 42 * (1 - a2 / 72 * (1 - a2 / 110 * (1 - a2 / 156)))));
        return float(-a * series);
    }
};
struct SquareWave {
    float operator()(double phase) const { return phase < 0.5 ? 1.f : -1.f; }
};
struct TriangleWave {
    float operator()(double phase) const {
        double q = phase < 0.75 ? phase + 0.25 : phase - 0.75;
        return float(1 - 4 * std::abs(q - 0.5));
    }
};
struct SawWave {
    float operator()(double phase) const {
        double q = phase < 0.5 ? phase + 0.5 : phase - 0.5;
        return float(2 * q - 1);
    }
};

// Fills `out` with amplitude times the wave, its phase moving on by `step` cycles a
// sample, the step itself multiplied by `ratio` after each sample (a glide unless 1).
template <class Wave>
void Oscillate(std::span<float> out, Wave wave, float amplitude, double step, double ratio) {
    double phase = 0;
    for (float& sample : out) {
        sample = amplitude * wave(phase);
        phase += step;
        if (phase >= 1) phase -= std::floor(phase);
        step *= ratio;
    }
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
size_t FirstSampleWhere(size_t from, size_t to, Reached reached) {
    while (from < to) {
        size_t mid = from + (to - from) / 2;
        if (reached(float(mid) / kAudioSampleRate)) to = mid;
        else from = mid + 1;
    }
    return from;
}

// Multiplies each sample by the envelope's Level at its time: the same levels, found a
// stage at a time (attack, decay, sustain, release) instead of asking Level a sample.
void ApplyEnvelope(std::vector<float>& s, const Envelope& env) {
    const size_t n = s.size();
    const float length = float(n) / kAudioSampleRate;
    const FittedEnvelope fit(env, length);
    auto time = [](size_t i) { return float(i) / kAudioSampleRate; };
    const size_t end = FirstSampleWhere(0, n, [&](float t) { return t >= length; });
    const size_t release =
        fit.release > 0 ? FirstSampleWhere(0, end, [&](float t) { return t >= fit.releaseStart; }) : end;
    const size_t decay = FirstSampleWhere(0, release, [&](float t) { return !(t < fit.attack); });
    const size_t sustain = FirstSampleWhere(decay, release, [&](float t) { return !(t - fit.attack < env.decay); });
    size_t i = 0;
    for (; i < decay; ++i) s[i] *= time(i) / fit.attack;
    for (; i < sustain; ++i) s[i] *= 1 - (1 - env.sustain) * (time(i) - fit.attack) / env.decay;
    for (; i < release; ++i) s[i] *= env.sustain;
    if (i < end) {
        const float from = fit.AttackDecaySustain(env, fit.releaseStart);
        for (; i < end; ++i) s[i] *= from * (length - time(i)) / fit.release;
    }
    for (; i < n; ++i) s[i] *= 0.f;
}

// The clip's samples at the engine's rate (linear interpolation when it differs).
std::vector<float> AtEngineRate(const AudioClip& clip) {
    if (clip.sampleRate() == kAudioSampleRate || clip.samples().empty()) return clip.samples();
    const auto& in = clip.samples();
    size_t n = size_t(std::lround(double(in.size()) * kAudioSampleRate / clip.sampleRate()));
    std::vector<float> out(n);
    double step = double(clip.sampleRate()) / kAudioSampleRate;
    for (size_t i = 0; i < n; ++i) {
        double pos = i * step;
        size_t k = size_t(pos);
        float a = in[std::min(k, in.size() - 1)], b = in[std::min(k + 1, in.size() - 1)];
        out[i] = a + (b - a) * float(pos - double(k));
    }
    return out;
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
    Oscillate(s, def.wave, def.amplitude, double(def.frequency) / kAudioSampleRate,
              GlideRatio(def.frequency, def.endFrequency, s.size()));
    ApplyEnvelope(s, def.envelope);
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
    std::vector<AudioLayer> layers;
    for (float f : frequencies) {
        ToneDef note = def;
        note.frequency = f;
        if (def.endFrequency > 0 && def.frequency > 0) note.endFrequency = f * def.endFrequency / def.frequency;
        note.amplitude = def.amplitude / float(frequencies.size());
        layers.push_back({Tone("", note)});
    }
    return Mix(std::move(name), layers);
}

AudioClipPtr AudioClip::Mix(std::string name, std::span<const AudioLayer> layers) {
    std::vector<float> out;
    for (const AudioLayer& layer : layers) {
        if (!layer.clip) continue;
        std::vector<float> in = AtEngineRate(*layer.clip);
        size_t start = size_t(SampleCount(layer.offset));
        if (out.size() < start + in.size()) out.resize(start + in.size(), 0.f);
        for (size_t i = 0; i < in.size(); ++i) out[start + i] += layer.gain * in[i];
    }
    return FromSamples(std::move(name), std::move(out));
}

AudioClipPtr AudioClip::Concat(std::string name, std::span<const AudioClipPtr> clips) {
    std::vector<float> out;
    for (const AudioClipPtr& clip : clips) {
        if (!clip) continue;
        std::vector<float> in = AtEngineRate(*clip);
        out.insert(out.end(), in.begin(), in.end());
    }
    return FromSamples(std::move(name), std::move(out));
}

}  // namespace engine
