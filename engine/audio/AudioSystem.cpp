/*
 * Joins the sources, the mixer and one output device, and drives them once per frame. Each
 * attached source has a mixer channel; EndFrame copies the listener's and sources' settings to the
 * mixer before it advances the device, so a null device mixes the frame with current values.
 * Opening Sdl can be put off to the first BeginFrame after an EndFrame, with the time passed
 * meanwhile summed in waited_.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/null/NullAudioDevice.h"
#include "engine/audio/sdl/SdlAudioDevice.h"
#include "engine/core/Time.h"

namespace engine {

namespace detail {
void ResetAudioListener();  // AudioListener.cpp
}

AudioSystem::AudioSystem(AudioBackend backend, AudioOpen open) {
    detail::ResetAudioListener();
    openWaits_ = backend == AudioBackend::Sdl && open == AudioOpen::AfterFirstFrame;
    if (!openWaits_) OpenDevice(backend);
}

void AudioSystem::OpenDevice(AudioBackend backend) {
    if (backend == AudioBackend::Sdl)
        if (auto sdl = SdlAudioDevice::Open(mixer_)) {
            device_ = std::move(sdl);
            backend_ = AudioBackend::Sdl;
        }
    // Reached for the null backend and also when Sdl did not open, so device_ is set on return
    // either way.
    if (!device_) {
        device_ = std::make_unique<NullAudioDevice>(mixer_);
        // After waiting frames of 0.5 and 0.25 seconds, the null device mixes 0.75 seconds at
        // once.
        if (waited_ > 0) {  // catch up, so sounds end when they would have
            device_->Advance(waited_);
            mixer_.Collect();
        }
    }
}

void AudioSystem::BeginFrame() {
    if (!openWaits_ || !frameEnded_) return;
    openWaits_ = false;
    OpenDevice(AudioBackend::Sdl);
}

AudioSystem::~AudioSystem() {
    device_.reset();  // stops the audio thread before anything else goes
}

NullAudioDevice* AudioSystem::nullDevice() {
    return backend_ == AudioBackend::Null ? static_cast<NullAudioDevice*>(device_.get()) : nullptr;
}

AudioChannelId AudioSystem::Attach(AudioSource& source) {
    AudioChannelId channel = mixer_.OpenChannel();
    mixer_.Configure(channel, source.Settings());
    sources_.push_back({&source, channel});
    return channel;
}

void AudioSystem::Detach(AudioChannelId channel) {
    mixer_.CloseChannel(channel);
    std::erase_if(sources_, [channel](const Attached& a) { return a.channel == channel; });
}

void AudioSystem::EndFrame() {
    mixer_.SetMasterVolume(AudioListener::volume());
    mixer_.SetPaused(AudioListener::pause());
    // The index moves on only past a kept entry: erasing shifts the next one into the same place.
    for (size_t i = 0; i < sources_.size();) {
        if (AudioSource* s = sources_[i].source.Get()) {
            mixer_.Configure(sources_[i].channel, s->Settings());
            ++i;
        } else {  // destroyed without being detached: its sound ends here
            mixer_.CloseChannel(sources_[i].channel);
            sources_.erase(sources_.begin() + std::ptrdiff_t(i));
        }
    }
    if (!device_) {  // waiting to open: the voices hold until it does
        waited_ += Time::UnscaledDeltaTime();
        frameEnded_ = true;
        return;
    }
    device_->Advance(Time::UnscaledDeltaTime());
    mixer_.Collect();
}

}  // namespace engine
