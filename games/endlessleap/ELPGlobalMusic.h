#pragma once
// The music object: kept across scene loads so the music plays on through restarts.
// When a reload brings a second one, the newcomer gives way to the one playing.
#include <string>

#include "engine/core/Component.h"

namespace games::endlessleap {

class ELPGlobalMusic final : public engine::Component {
public:
    std::string musicTag = "Music";
    // Nothing changes it; at 0 a newly loaded music object gives way.
    float instanceTime = 0;

    void Awake() override;
};

}  // namespace games::endlessleap
