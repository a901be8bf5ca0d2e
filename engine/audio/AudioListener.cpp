/*
 * Holds the app-wide volume and pause in two variables and passes each change straight to the
 * running mixer, if there is one; AudioSystem::EndFrame copies both again every frame.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
float gVolume = 1;
bool gPause = false;

Mixer* CurrentMixer() {
    if (!Runtime::Exists()) return nullptr;
    auto* system = Runtime::Current().GetSystem<AudioSystem>();
    return system ? &system->mixer() : nullptr;
}
}  // namespace

namespace detail {
// AudioSystem's constructor calls this before opening a device, so one run's settings do not carry
// into the next.
void ResetAudioListener() {
    gVolume = 1;
    gPause = false;
}
}  // namespace detail

float AudioListener::volume() { return gVolume; }

void AudioListener::SetVolume(float volume) {
    gVolume = std::clamp(volume, 0.f, 1.f);
    if (Mixer* m = CurrentMixer()) m->SetMasterVolume(gVolume);
}

bool AudioListener::pause() { return gPause; }

void AudioListener::SetPause(bool paused) {
    gPause = paused;
    if (Mixer* m = CurrentMixer()) m->SetPaused(gPause);
}

}  // namespace engine
