/*
 * Turns the voices in voices_ into output samples and carries out the calls that start, steer and
 * end them. Public methods that touch shared state take mutex_, then use private helpers that
 * expect it held: std::mutex isn't recursive, so a helper must not lock again. Ending a voice only
 * sets its ended flag, which lookups, counts and mixing skip; the erasing is left to
 * CollectLocked, reached from Collect, CloseChannel and Add.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kKnee = 0.8f;  // below this the output is the plain sum
constexpr float kMaxPitch = 3;
}  // namespace

Mixer::Mixer(int outputRate) : outputRate_(outputRate > 0 ? outputRate : kAudioSampleRate) {
    // Headroom for a full set plus the one being added, so adding never allocates.
    voices_.reserve(kMaxVoices + 1);
    channels_.reserve(32);
}

float Mixer::SoftClip(float x) {
    float a = std::abs(x);
    if (a <= kKnee) return x;
    // Slope 1 at the knee, flattening towards 1: continuous and smooth.
    float bent = kKnee + (1 - kKnee) * std::tanh((a - kKnee) / (1 - kKnee));
    // The sign goes back on after the magnitude is bent: 1.0 gives 0.8 + 0.2 * tanh(1), about
    // 0.952, and -1.0 gives about -0.952.
    return std::copysign(bent, x);
}

AudioChannelId Mixer::OpenChannel() {
    std::lock_guard lock(mutex_);
    AudioChannelId id = nextChannel_++;
    channels_.push_back({id, {}});
    return id;
}

void Mixer::CloseChannel(AudioChannelId id) {
    std::lock_guard lock(mutex_);
    std::erase_if(channels_, [id](const Channel& c) { return c.id == id; });
    for (Voice& v : voices_)
        if (v.channel == id) v.ended = true;
    CollectLocked();
}

void Mixer::Configure(AudioChannelId id, const ChannelSettings& settings) {
    std::lock_guard lock(mutex_);
    for (Channel& c : channels_)
        if (c.id == id) {
            c.settings = settings;
            c.settings.volume = std::clamp(settings.volume, 0.f, 1.f);
            // A negative pitch would walk a position below zero, which MixVoice casts to an
            // unsigned index.
            c.settings.pitch = std::clamp(settings.pitch, 0.f, kMaxPitch);
        }
}

const Mixer::Channel* Mixer::FindChannel(AudioChannelId id) const {
    for (const Channel& c : channels_)
        if (c.id == id) return &c;
    return nullptr;
}

// Skips ended voices, so a main voice just replaced but not yet erased isn't found. The pointer
// holds only under the lock and until voices_ next changes.
Mixer::Voice* Mixer::MainVoice(AudioChannelId id) {
    for (Voice& v : voices_)
        if (v.channel == id && !v.oneShot && !v.ended) return &v;
    return nullptr;
}

const Mixer::Voice* Mixer::MainVoice(AudioChannelId id) const {
    return const_cast<Mixer*>(this)->MainVoice(id);
}

void Mixer::CollectLocked() {
    std::erase_if(voices_, [](const Voice& v) { return v.ended; });
}

void Mixer::Collect() {
    std::lock_guard lock(mutex_);
    CollectLocked();
}

void Mixer::Add(Voice voice) {
    CollectLocked();
    // At 64 live voices the first one-shot found is ended; it is the oldest, as voices are
    // appended and erasing keeps their order. Main voices are passed over.
    if (int(voices_.size()) >= kMaxVoices)
        for (Voice& v : voices_)
            if (v.oneShot) {
                v.ended = true;
                break;
            }
    CollectLocked();
    voices_.push_back(std::move(voice));
}

void Mixer::Play(AudioChannelId id, AudioClipPtr clip, double startSeconds) {
    std::lock_guard lock(mutex_);
    if (!FindChannel(id)) return;
    // Ended before the clip is checked, so a null or empty clip still stops the main voice.
    if (Voice* v = MainVoice(id)) v->ended = true;
    if (!clip || clip->samples().empty()) return;
    double n = double(clip->samples().size());
    // With empty clips ruled out, n - 1 is at least 0. At 44100 Hz, 0.5 s is sample 22050; a clip
    // of 1000 samples clamps it to 999.
    double start = std::clamp(startSeconds * clip->sampleRate(), 0.0, n - 1);
    Add({.channel = id, .clip = std::move(clip), .position = start});
}

void Mixer::PlayOneShot(AudioChannelId id, AudioClipPtr clip, float volumeScale) {
    std::lock_guard lock(mutex_);
    if (!FindChannel(id) || !clip || clip->samples().empty()) return;
    Add({.channel = id, .clip = std::move(clip), .gain = std::max(volumeScale, 0.f), .oneShot = true});
}

void Mixer::Pause(AudioChannelId id) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_)
        if (v.channel == id) v.paused = true;
}

void Mixer::UnPause(AudioChannelId id) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_)
        if (v.channel == id) v.paused = false;
}

void Mixer::Stop(AudioChannelId id) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_)
        if (v.channel == id) v.ended = true;
}

// Reads only the voice's own flags, so it can stay true while SetPaused holds the whole output.
bool Mixer::IsPlaying(AudioChannelId id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = MainVoice(id);
    return v && !v->paused;
}

bool Mixer::IsPaused(AudioChannelId id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = MainVoice(id);
    return v && v->paused;
}

double Mixer::Time(AudioChannelId id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = MainVoice(id);
    return v ? v->position / v->clip->sampleRate() : 0.0;
}

bool Mixer::SetTime(AudioChannelId id, double seconds) {
    std::lock_guard lock(mutex_);
    Voice* v = MainVoice(id);
    if (!v) return false;
    double n = double(v->clip->samples().size());
    v->position = std::clamp(seconds * v->clip->sampleRate(), 0.0, n - 1);
    return true;
}

int Mixer::VoiceCount(AudioChannelId id) const {
    std::lock_guard lock(mutex_);
    return int(std::count_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.channel == id && !v.ended; }));
}

int Mixer::VoiceCount() const {
    std::lock_guard lock(mutex_);
    return int(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.ended; }));
}

void Mixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    masterVolume_ = std::clamp(volume, 0.f, 1.f);
}

float Mixer::masterVolume() const {
    std::lock_guard lock(mutex_);
    return masterVolume_;
}

void Mixer::SetPaused(bool paused) {
    std::lock_guard lock(mutex_);
    paused_ = paused;
}

bool Mixer::paused() const {
    std::lock_guard lock(mutex_);
    return paused_;
}

void Mixer::MixVoice(Voice& v, const ChannelSettings& settings, float* out, int frames) {
    const std::vector<float>& s = v.clip->samples();
    const size_t n = s.size();
    const double length = double(n);
    // Clip samples per output sample: a 22050 Hz clip at pitch 1 into 44100 Hz output steps by
    // 0.5.
    const double step = double(settings.pitch) * v.clip->sampleRate() / outputRate_;
    const bool loop = !v.oneShot && settings.loop;
    const float gain = settings.mute ? 0.f : settings.volume * v.gain;

    if (gain == 0) {  // silent: only the position moves
        v.position += step * frames;
        if (v.position >= length) {
            if (loop) v.position = std::fmod(v.position, length);
            else v.ended = true;
        }
        return;
    }
    for (int i = 0; i < frames; ++i) {
        size_t k = size_t(v.position);
        float frac = float(v.position - double(k));
        float a = s[k];
        // The last sample has no successor: a loop blends it into the first, anything else holds
        // it level.
        float b = k + 1 < n ? s[k + 1] : (loop ? s[0] : a);
        out[i] += gain * (a + (b - a) * frac);
        v.position += step;
        if (v.position >= length) {
            if (!loop) {
                v.ended = true;
                return;
            }
            // One step can pass a very short clip more than once, so a single subtraction isn't
            // enough: with length 2, position 1 and step 3 reach 4, which wraps to 0.
            v.position = std::fmod(v.position, length);
        }
    }
}

void Mixer::Mix(float* out, int frames) {
    std::lock_guard lock(mutex_);
    // Cleared before the pause check so a paused mixer outputs silence, and because MixVoice adds
    // to what is there.
    std::fill(out, out + frames, 0.f);
    if (paused_ || frames <= 0) return;
    for (Voice& v : voices_) {
        if (v.ended || v.paused) continue;
        const Channel* c = FindChannel(v.channel);
        if (!c) {
            v.ended = true;
            continue;
        }
        MixVoice(v, c->settings, out, frames);
    }
    // Master volume comes before the curve: voices summing to 1.6 at volume 0.5 give 0.8, which
    // passes unbent.
    for (int i = 0; i < frames; ++i) out[i] = SoftClip(out[i] * masterVolume_);
}

}  // namespace engine
