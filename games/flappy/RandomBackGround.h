#pragma once
// Shows one of the scene's backgrounds, picked at random each time the scene starts.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"

namespace games::flappy {

class RandomBackGround final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::SpriteRenderer> BackGround;
    std::vector<engine::SpriteRef> BackGroundList;

    void Start() override;
};

}  // namespace games::flappy
