/*
 * Describes the ring and the notch as build functions that GameManagerRim instantiates. The ring's
 * radius is left at 0 here, for BuildCircle to fill in.
 */
#include "games/rim/Templates.h"

#include "engine/core/SceneObject.h"
#include "engine/physics2d/Definitions2D.h"
#include "engine/render/Renderer.h"
#include "games/rim/Art.h"
#include "games/rim/CircleRim.h"
#include "games/rim/ObstacleLogic.h"

namespace games::rim {

using namespace engine;

Prefab RingTemplate() {
    return Prefab("Circle", [](SceneObject& root) {
        auto* line = root.AddComponent<LineRenderer>();
        line->sortingOrder = 0;
        auto* circle = root.AddComponent<CircleRim>();
        circle->line = line;
        circle->width = kRingWidth;
    });
}

Prefab NotchTemplate() {
    return Prefab("Obstacle", [](SceneObject& root) {
        // The sprite is a child so that ObstacleLogic can switch it off while its own routines
        // keep running on the root.
        SceneObject* sprite = CreateObject("Sprite", &root.transform());
        SpriteRef wedge = NotchSprite();
        Vec2 size = wedge->WorldSize();
        // Dividing by the art's size makes the constants the final size: a sprite 2 units wide
        // gets kNotchWidth / 2.
        sprite->transform().SetLocalScale({kNotchWidth / size.x, kNotchHeight / size.y, 1});
        auto* renderer = sprite->AddComponent<SpriteRenderer>(wedge, colors.paper);
        renderer->sortingOrder = 10;
        // The wedge's own outline, in its unscaled units (the transform scales it).
        Vec2 h = size * 0.5f;
        physics2d::AddPolygon(*sprite, {.points = {{-h.x, -h.y}, {0, h.y}, {h.x, -h.y}}, .isTrigger = true});
        auto* logic = root.AddComponent<ObstacleLogic>();
        logic->obstacleSprite = sprite;
        logic->sr = renderer;
    });
}

}  // namespace games::rim
