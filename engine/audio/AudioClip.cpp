#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

int SampleCount(float seconds) { return seconds > 0 ? int(std::lround(double(seconds) * kAudioSampleRate)) : 0; }

// One cycle of a waveform at phase 0..1, each starting at 0 and rising.
float Wave(Waveform wave, double phase) {
    double p = phase - std::floor(phase);
    switch (wave) {
        case Waveform::Sine: return float(std::sin(2 * std::numbers::pi * p));
        case Waveform::Square: return p < 0.5 ? 1.f : -1.f;
        case Waveform::Triangle: {
            double q = p + 0.25;
            return float(1 - 4 * std::abs(q - std::floor(q) - 0.5));
        }
        case Waveform::Saw: {
            double q = p + 0.5;
            return float(2 * (q - std::floor(q)) - 1);
        }
    }
    return 0;
}

// Exponential glide from a to b as u runs 0..1 (constant a when b is 0).
double Glide(float a, float b, double u) {
    if (b <= 0 || a <= 0 || a == b) return a;
    return a * std::pow(double(b) / a, u);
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

void ApplyEnvelope(std::vector<float>& s, const Envelope& env) {
    float length = float(s.size()) / kAudioSampleRate;
    for (size_t i = 0; i < s.size(); ++i) s[i] *= env.Level(float(i) / kAudioSampleRate, length);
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
    float a = std::max(attack, 0.f), r = std::max(release, 0.f);
    // A clip shorter than its attack and release shrinks both to fit, so it still sounds.
    if (a + r > length) {
        float k = length / (a + r);
        a *= k;
        r *= k;
    }
    auto attackDecaySustain = [&](float u) {
        if (u < a) return u / a;
        u -= a;
        if (u < decay) return 1 - (1 - sustain) * u / decay;
        return sustain;
    };
    float releaseStart = length - r;
    if (r > 0 && t >= releaseStart) return attackDecaySustain(releaseStart) * (length - t) / r;
    return attackDecaySustain(t);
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
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        s[i] = def.amplitude * Wave(def.wave, phase);
        phase += Glide(def.frequency, def.endFrequency, double(i) / s.size()) / kAudioSampleRate;
    }
    ApplyEnvelope(s, def.envelope);
    return FromSamples(std::move(name), std::move(s));
}

AudioClipPtr AudioClip::Noise(std::string name, const NoiseDef& def) {
    std::vector<float> s(SampleCount(def.seconds));
    XorShift rng(def.seed);
    float y = 0, peak = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        float x = rng.Next();
        if (def.cutoff > 0) {
            double fc = Glide(def.cutoff, def.endCutoff, double(i) / s.size());
            float a = float(1 - std::exp(-2 * std::numbers::pi * fc / kAudioSampleRate));
            y += a * (x - y);
            x = y;
        }
        s[i] = x;
        peak = std::max(peak, std::abs(x));
    }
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
