#pragma once
// The device's back key presses a loader of the scene (the menu's way back to the
// launcher), so it leaves as the MENU button does, music stopped.
#include "engine/core/Component.h"
#include "games/wreckroad/WRGLoadLevel.h"

namespace games::wreckroad {

class WRGBackKey final : public engine::Component {
public:
    engine::Ref<WRGLoadLevel> loader;

    void Update() override;
};

}  // namespace games::wreckroad
