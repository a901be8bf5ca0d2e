#pragma once
// Where the mixer's output goes. A real device (sdl/) pulls samples on its own
// thread as it plays them; the null device (null/) mixes each frame's time when the
// audio system asks, which keeps headless runs deterministic.
#include <string_view>

namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // "null" or "sdl".
    virtual std::string_view Name() const = 0;
    // Once per frame with the frame's unscaled seconds. The null device mixes that
    // much sound; a real device ignores it.
    virtual void Advance(double seconds) {}
};

}  // namespace engine
