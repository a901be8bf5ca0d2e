#pragma once
// Mixes every playing voice into one mono output buffer. A voice is one play of a
// clip on a channel; each audio source owns one channel, whose settings (volume,
// pitch, mute, loop) apply live to all its voices. A channel has at most one main
// voice (Play: the clip that loops, pauses and reports its time) and any number of
// one-shots (PlayOneShot) that overlap it and each other.
//
// Positions move only when Mix runs: the device's thread pulls samples in a window,
// the null device mixes each frame's time in headless runs. Every method is safe to
// call from any thread (one lock); Mix never allocates or frees. Voices that ended
// are freed by Collect, on the main thread, so a clip is never freed on the audio
// thread. The result depends only on the calls made: the same calls mix the same
// samples.
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

using AudioChannelId = uint32_t;

struct ChannelSettings {
    float volume = 1;  // 0..1, scales every voice of the channel
    float pitch = 1;   // playback rate 0..3: 2 plays twice as fast, an octave up
    bool mute = false;  // silent, but voices go on advancing
    bool loop = false;  // the main voice starts again at its end
};

class Mixer {
public:
    // Voices alive at once; beyond it a new one-shot replaces the oldest one-shot.
    static constexpr int kMaxVoices = 64;

    explicit Mixer(int outputRate = kAudioSampleRate);

    int outputRate() const { return outputRate_; }

    // Channels. Closing stops the channel's voices; an unknown id is ignored.
    AudioChannelId OpenChannel();
    void CloseChannel(AudioChannelId id);
    void Configure(AudioChannelId id, const ChannelSettings& settings);

    // Starts clip as the channel's main voice from startSeconds (replacing the one
    // playing). A null clip only stops the main voice.
    void Play(AudioChannelId id, AudioClipPtr clip, double startSeconds = 0);
    // Starts clip once at volumeScale (times the channel's volume), overlapping
    // whatever plays; it plays even while the channel's other voices are paused.
    void PlayOneShot(AudioChannelId id, AudioClipPtr clip, float volumeScale = 1);
    // Pause holds every voice of the channel where it is; UnPause lets them go on.
    void Pause(AudioChannelId id);
    void UnPause(AudioChannelId id);
    // Ends every voice of the channel.
    void Stop(AudioChannelId id);

    // The main voice is playing (started, not paused, not at its end).
    bool IsPlaying(AudioChannelId id) const;
    // The main voice has been paused.
    bool IsPaused(AudioChannelId id) const;
    // Seconds into the main voice's clip; 0 with no main voice.
    double Time(AudioChannelId id) const;
    // Moves the main voice (clamped into its clip); false when there is none.
    bool SetTime(AudioChannelId id, double seconds);
    // Voices not yet ended: of one channel, or of all.
    int VoiceCount(AudioChannelId id) const;
    int VoiceCount() const;

    // The listener: a gain on the whole output (0..1), and a pause that silences the
    // output and holds every voice.
    void SetMasterVolume(float volume);
    float masterVolume() const;
    void SetPaused(bool paused);
    bool paused() const;

    // Writes frames samples into out (overwriting it) and advances the voices.
    // Levels pass through unchanged up to 0.8 and above bend smoothly towards 1, so
    // the output never leaves -1..1.
    void Mix(float* out, int frames);
    // Frees the voices that have ended (main thread).
    void Collect();

    // The output curve Mix applies to the sum of the voices.
    static float SoftClip(float x);

private:
    struct Channel {
        AudioChannelId id = 0;
        ChannelSettings settings;
    };
    struct Voice {
        AudioChannelId channel = 0;
        AudioClipPtr clip;
        double position = 0;  // in clip samples
        float gain = 1;
        bool oneShot = false;
        bool paused = false;
        bool ended = false;
    };
    const Channel* FindChannel(AudioChannelId id) const;
    Voice* MainVoice(AudioChannelId id);
    const Voice* MainVoice(AudioChannelId id) const;
    void CollectLocked();
    void Add(Voice voice);
    void MixVoice(Voice& v, const ChannelSettings& settings, float* out, int frames);

    mutable std::mutex mutex_;
    int outputRate_;
    std::vector<Channel> channels_;
    std::vector<Voice> voices_;
    AudioChannelId nextChannel_ = 1;
    float masterVolume_ = 1;
    bool paused_ = false;
};

}  // namespace engine
