/*
 * Turns the component's calls into operations on one mixer channel, opened on enable or by an
 * earlier Play or PlayOneShot, and closed on disable or destruction. The system is looked up again
 * on each call, so no pointer to one that has gone is kept. Play and PlayOneShot push the current
 * fields to the channel before starting a voice; other field changes wait for
 * AudioSystem::EndFrame.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
AudioSystem* FindSystem() { return Runtime::Exists() ? Runtime::Current().GetSystem<AudioSystem>() : nullptr; }
}  // namespace

AudioSource::~AudioSource() { Detach(); }

void AudioSource::OnEnable() {
    // A Play made before waking has already opened the channel; attaching again would lose that
    // channel's id.
    if (!channel_)
        if (AudioSystem* system = FindSystem()) channel_ = system->Attach(*this);
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Detach(); }

AudioSystem* AudioSource::Attached() const { return channel_ ? FindSystem() : nullptr; }

AudioSystem* AudioSource::AttachForPlay(const char* operation) {
    if (AudioSystem* system = Attached()) return system;
    AudioSystem* system = FindSystem();
    if (!system) return nullptr;
    // Not yet woken (a scene being built) is fine; disabled or inactive is not.
    if (!isActiveAndEnabled()) {
        LogWarning("audio: {} on '{}' ignored: the source is disabled or its object inactive", operation, name());
        return nullptr;
    }
    channel_ = system->Attach(*this);
    return system;
}

void AudioSource::Detach() {
    if (channel_)
        if (AudioSystem* system = FindSystem()) system->Detach(channel_);
    channel_ = 0;
    startTime_ = 0;
}

void AudioSource::Play() {
    AudioSystem* system = AttachForPlay("Play");
    if (!system) return;
    system->mixer().Configure(channel_, Settings());
    system->mixer().Play(channel_, clip, startTime_);
    // One Play uses the start time up: with startTime_ at 2, this Play begins 2 seconds in and the
    // next at 0.
    startTime_ = 0;
}

void AudioSource::Pause() {
    if (AudioSystem* system = Attached()) system->mixer().Pause(channel_);
}

void AudioSource::UnPause() {
    if (AudioSystem* system = Attached()) system->mixer().UnPause(channel_);
}

void AudioSource::Stop() {
    if (AudioSystem* system = Attached()) system->mixer().Stop(channel_);
    startTime_ = 0;
}

void AudioSource::PlayOneShot(AudioClipPtr c, float volumeScale) {
    if (!c) {
        LogWarning("audio: PlayOneShot on '{}' with no clip", name());
        return;
    }
    AudioSystem* system = AttachForPlay("PlayOneShot");
    if (!system) return;
    system->mixer().Configure(channel_, Settings());
    system->mixer().PlayOneShot(channel_, std::move(c), volumeScale);
}

bool AudioSource::isPlaying() const {
    AudioSystem* system = Attached();
    return system && system->mixer().IsPlaying(channel_);
}

float AudioSource::time() const {
    if (AudioSystem* system = Attached()) {
        Mixer& m = system->mixer();
        // Paused is asked as well, so that a held clip reports its position instead of startTime_.
        if (m.IsPlaying(channel_) || m.IsPaused(channel_)) return float(m.Time(channel_));
    }
    return startTime_;
}

void AudioSource::SetTime(float seconds) {
    seconds = std::max(seconds, 0.f);
    if (AudioSystem* system = Attached())
        if (system->mixer().SetTime(channel_, seconds)) return;
    // Reached with no channel, or when the mixer does not take the time: time() reports it until
    // the next Play starts there.
    startTime_ = seconds;
}

}  // namespace engine
