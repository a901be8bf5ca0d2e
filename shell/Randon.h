#pragma once
// Shows a random picture: at start, a uniformly chosen sprite of Backgrounds on the
// sprite renderer of its own object.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace shell {

class Randon final : public engine::Component {
public:
    // Set in the scene.
    std::vector<engine::SpriteRef> Backgrounds;
    // The sprite renderer of this object, taken at start.
    engine::Ref<engine::SpriteRenderer> Render;

    void Start() override;
};

}  // namespace shell
