#pragma once
// The mixer on SDL2's default output device: 44.1 kHz mono float, SDL converting to
// whatever the hardware wants. SDL's audio thread calls the mixer as it needs
// samples; the mixer's own lock guards the voices the main thread changes.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"

namespace engine {

class SdlAudioDevice final : public AudioDevice {
public:
    // Starts SDL's audio and opens the default device, playing at once. When there is
    // no audio (SDL's audio fails to start, or no device opens) it logs one warning
    // line and returns null: the caller falls back to the null device.
    static std::unique_ptr<SdlAudioDevice> Open(Mixer& mixer);
    ~SdlAudioDevice() override;
    std::string_view Name() const override { return "sdl"; }
    // SDL's name of the audio driver in use ("pulseaudio", "alsa", "dummy", ...).
    const std::string& driver() const { return driver_; }

private:
    SdlAudioDevice(uint32_t device, std::string driver);
    static void Callback(void* mixer, uint8_t* stream, int bytes);

    uint32_t device_;
    std::string driver_;
};

}  // namespace engine
