#pragma once
// The audio module's frame hook: owns the mixer and the output device, and keeps the
// sources' settings flowing into the mixer. Add one per runtime:
//   rt.AddSystem(std::make_unique<engine::AudioSystem>(engine::AudioBackend::Sdl));
// With the SDL backend sound plays in real time on SDL's thread; when no audio
// device can be opened it logs one warning line and runs on the null device. With the
// null backend (headless, tests) voices advance in EndFrame by the frame's unscaled
// time, so virtual-clock runs are deterministic.
// A window start may open the device once the first frame is on screen (a failed open
// costs milliseconds the player would wait for):
//   std::make_unique<engine::AudioSystem>(engine::AudioBackend::Sdl, engine::AudioOpen::AfterFirstFrame);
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
// When the SDL device opens: at construction, or at the start of the second frame.
// Until it opens, sounds asked for wait in the mixer and start when it does; when it
// fails, the null device first mixes the time they waited, as if it had opened at once.
enum class AudioOpen { Now, AfterFirstFrame };

class AudioSystem final : public System {
public:
    explicit AudioSystem(AudioBackend backend = AudioBackend::Null, AudioOpen open = AudioOpen::Now);
    ~AudioSystem() override;

    std::string_view Name() const override { return "audio"; }
    // Opens a device that waited for the first frame.
    void BeginFrame() override;
    // Pushes the listener and every source's fields to the mixer, advances the null
    // device by the frame's unscaled time and frees the voices that ended.
    void EndFrame() override;

    // The backend in use: Null after a fallback (and while a device waits to open).
    AudioBackend backend() const { return backend_; }
    Mixer& mixer() { return mixer_; }
    // Not while a device waits to open (deviceOpen() false).
    AudioDevice& device() { return *device_; }
    bool deviceOpen() const { return device_ != nullptr; }
    // The null device when it is the one in use (tests read what was heard).
    NullAudioDevice* nullDevice();
    // Sources attached (enabled on active objects).
    int sourceCount() const { return int(sources_.size()); }

private:
    friend class AudioSource;
    AudioChannelId Attach(AudioSource& source);
    void Detach(AudioChannelId channel);
    void OpenDevice(AudioBackend backend);

    // Declared first so the device, which calls it from its thread, closes before it.
    Mixer mixer_;
    std::unique_ptr<AudioDevice> device_;
    AudioBackend backend_ = AudioBackend::Null;
    // Unscaled seconds of the frames ended while the device waited to open.
    double waited_ = 0;
    bool openWaits_ = false;
    bool frameEnded_ = false;
    struct Attached {
        Ref<AudioSource> source;
        AudioChannelId channel = 0;
    };
    std::vector<Attached> sources_;
};

}  // namespace engine
