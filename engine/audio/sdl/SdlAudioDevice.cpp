#include "engine/audio/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(Mixer& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogWarning("audio: no audio device ({}); sound is off", SDL_GetError());
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = mixer.outputRate();
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;  // about 12 ms a buffer: short enough for effects to feel immediate
    want.callback = Callback;
    // The mixer outlives the device: its owner closes the device first.
    want.userdata = &mixer;
    SDL_AudioSpec have{};
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        LogWarning("audio: no audio device ({}); sound is off", SDL_GetError());
        // The subsystem stays initialised: quitting it joins SDL's device-watching
        // thread, which sleeps in 100 ms steps (a wait of up to that at every failed
        // open). The process's exit ends the thread; a later open only counts up.
        return nullptr;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    std::unique_ptr<SdlAudioDevice> out(new SdlAudioDevice(device, driver ? driver : ""));
    SDL_PauseAudioDevice(device, 0);
    return out;
}

SdlAudioDevice::SdlAudioDevice(uint32_t device, std::string driver)
    : device_(device), driver_(std::move(driver)) {}

SdlAudioDevice::~SdlAudioDevice() {
    // Closing waits for the audio thread, so the mixer is never called after this.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Callback(void* mixer, uint8_t* stream, int bytes) {
    static_cast<Mixer*>(mixer)->Mix(reinterpret_cast<float*>(stream), bytes / int(sizeof(float)));
}

}  // namespace engine
