#pragma once
// Gives a screen's main button the keyboard and pad focus whenever the screen shows.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace games::wreckroad {

class WRGSelectButton final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> selectedButton;

    void OnEnable() override;
};

}  // namespace games::wreckroad
