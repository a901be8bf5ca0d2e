#pragma once
// The sound switch: on (1) or off (0), stored under "SoundVolume" and applied to the
// game's sound sources and the music; its button reads faded while off.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace games::endlessleap {

inline constexpr const char* kSoundVolumeKey = "SoundVolume";

class ELPToggleSound final : public engine::Component {
public:
    // The sources switched, and the tag of the music object (kept across loads, so
    // found when the switch starts).
    std::vector<engine::Ref<engine::AudioSource>> sounds;
    std::string musicTag = "Music";
    // The button's image: alpha 1 while on, 0.5 while off.
    engine::Ref<engine::Image> buttonImage;
    float volume = 1;

    void Start() override;
    void ToggleSound();

    const engine::MethodTable* Methods() const override;

private:
    void Apply();
};

}  // namespace games::endlessleap
