#pragma once
// The menu's music player: it outlives scene loads, and a newly loaded copy gives way
// to the one already playing.
#include <string>

#include "engine/core/Component.h"

namespace games::wreckroad {

class WRGGlobalMusic final : public engine::Component {
public:
    // The tag every music player carries.
    std::string musicTag = "Music";
    // A copy with a time of 0 or less gives way when another is there; nothing sets it.
    float instanceTime = 0;

    void Awake() override;
};

}  // namespace games::wreckroad
