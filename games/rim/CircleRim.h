#pragma once
// The ring: a closed line of `segments` pieces, `width` thick, around the centre.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace games::rim {

class GameManagerRim;

class CircleRim final : public engine::Component {
public:
    int segments = 200;
    // Thickness, world units.
    float width = 0.3f;
    float radius = 0;
    engine::Ref<engine::LineRenderer> line;
    engine::Ref<engine::SceneObject> playerSpriteNode;
    engine::Ref<GameManagerRim> gameManager;

    void Awake() override;
    // Draws the ring at `radius` in the manager's ring colour.
    void DOStart();
};

}  // namespace games::rim
