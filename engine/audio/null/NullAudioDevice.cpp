#include "engine/audio/null/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace engine {

NullAudioDevice::NullAudioDevice(Mixer& mixer) : mixer_(mixer), buffer_(1024) {}

void NullAudioDevice::Advance(double seconds) {
    lastPeak_ = 0;
    if (!(seconds > 0)) return;
    owed_ += seconds * mixer_.outputRate();
    // The small slack absorbs rounding, so 1/60 s at 44.1 kHz is 735 samples each time.
    auto frames = int64_t(std::floor(owed_ + 1e-6));
    owed_ = std::max(owed_ - double(frames), 0.0);
    framesMixed_ += frames;
    while (frames > 0) {
        int chunk = int(std::min<int64_t>(frames, int64_t(buffer_.size())));
        mixer_.Mix(buffer_.data(), chunk);
        for (int i = 0; i < chunk; ++i) lastPeak_ = std::max(lastPeak_, std::abs(buffer_[i]));
        frames -= chunk;
    }
}

}  // namespace engine
