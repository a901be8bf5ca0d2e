#pragma once
// The audio module's frame hook: owns the mixer and the output device, and keeps the
// sources' settings flowing into the mixer. Add one per runtime:
//   rt.AddSystem(std::make_unique<engine::AudioSystem>(engine::AudioBackend::Sdl));
// With the SDL backend sound plays in real time on SDL's thread; when no audio
// device can be opened it logs one warning line and runs on the null device. With the
// null backend (headless, tests) voices advance in EndFrame by the frame's unscaled
// time, so virtual-clock runs are deterministic.
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"

namespace engine {

class AudioSource;
class NullAudioDevice;

enum class AudioBackend { Null, Sdl };

class AudioSystem final : public System {
public:
    explicit AudioSystem(AudioBackend backend = AudioBackend::Null);
    ~AudioSystem() override;

    std::string_view Name() const override { return "audio"; }
    // Pushes the listener and every source's fields to the mixer, advances the null
    // device by the frame's unscaled time and frees the voices that ended.
    void EndFrame() override;

    // The backend in use: Null after a fallback.
    AudioBackend backend() const { return backend_; }
    Mixer& mixer() { return mixer_; }
    AudioDevice& device() { return *device_; }
    // The null device when it is the one in use (tests read what was heard).
    NullAudioDevice* nullDevice();
    // Sources attached (enabled on active objects).
    int sourceCount() const { return int(sources_.size()); }

private:
    friend class AudioSource;
    AudioChannelId Attach(AudioSource& source);
    void Detach(AudioChannelId channel);

    // Declared first so the device, which calls it from its thread, closes before it.
    Mixer mixer_;
    std::unique_ptr<AudioDevice> device_;
    AudioBackend backend_ = AudioBackend::Null;
    struct Attached {
        Ref<AudioSource> source;
        AudioChannelId channel = 0;
    };
    std::vector<Attached> sources_;
};

}  // namespace engine
