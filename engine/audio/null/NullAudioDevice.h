#pragma once
// The device of headless runs and of machines without sound: it mixes each frame's
// time into a scratch buffer, so voices advance and end exactly as they would be
// heard, and it keeps a little account of what would have been heard.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"

namespace engine {

class NullAudioDevice final : public AudioDevice {
public:
    explicit NullAudioDevice(Mixer& mixer);
    std::string_view Name() const override { return "null"; }
    // Mixes seconds of sound (whole samples; the fraction carries to the next call).
    void Advance(double seconds) override;

    // Output samples mixed so far.
    int64_t framesMixed() const { return framesMixed_; }
    // The loudest absolute output sample of the last Advance (0 = silence).
    float lastPeak() const { return lastPeak_; }

private:
    Mixer& mixer_;
    std::vector<float> buffer_;
    double owed_ = 0;  // samples due but not yet mixed (a fraction of one)
    int64_t framesMixed_ = 0;
    float lastPeak_ = 0;
};

}  // namespace engine
