#pragma once
// Paints its object's sprite in a colour picked at random from its list when it
// starts (scenery and pickups that vary from copy to copy).
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"

namespace games::endlessleap {

class ELPRandomSpriteColor final : public engine::Component {
public:
    std::vector<engine::Color> colorList;
    // The sprite painted; its object's own when unset.
    engine::Ref<engine::SpriteRenderer> sprite;

    void Start() override;
};

}  // namespace games::endlessleap
