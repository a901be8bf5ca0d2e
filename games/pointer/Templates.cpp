/*
 * Assembles the disc, trigger, body and line that the head and the free circles have in common.
 * The head calls the builder directly on its own object, while free circles go through a prefab
 * that runs it for each clone.
 */
#include "games/pointer/Templates.h"

#include "engine/physics2d/Definitions2D.h"
#include "engine/render/Renderer.h"
#include "games/pointer/Art.h"
#include "games/pointer/Circle.h"

namespace games::pointer {

using namespace engine;

Circle* BuildCircleParts(SceneObject& root, Color color, const MaterialRef& spriteMaterial,
                         const MaterialRef& lineMaterial) {
    SceneObject* art = CreateObject("Sprite", &root.transform());
    SpriteRef disc = CircleSprite();
    auto* sprite = art->AddComponent<SpriteRenderer>(disc, color);
    sprite->SetSharedMaterial(spriteMaterial);
    sprite->sortingOrder = 10;
    physics2d::AddBody(root, {.bodyType = RigidbodyType2D::Kinematic, .gravityScale = 0});
    // Half the sprite's world width, so the touch area follows the drawn disc if the sprite
    // changes size.
    auto* trigger = physics2d::AddCircle(root, {.radius = disc->WorldSize().x * 0.5f, .isTrigger = true});
    auto* line = root.AddComponent<LineRenderer>();
    line->SetSharedMaterial(lineMaterial);
    line->SetPositionCount(2);
    line->SetWidth(0.1f, 0.1f);
    line->SetColors(color, color);
    line->sortingOrder = 5;
    line->SetEnabled(false);
    auto* circle = root.AddComponent<Circle>();
    circle->sr = sprite;
    circle->collider = trigger;
    circle->line = line;
    return circle;
}

Prefab CircleTemplate(MaterialRef spriteMaterial, MaterialRef lineMaterial) {
    // The materials are captured by value, so the prefab can still build clones after the scene
    // builder has returned.
    return Prefab("circle", [spriteMaterial, lineMaterial](SceneObject& root) {
        // Has to come before the parts are added, or they would wake while still being put
        // together.
        root.SetActive(false);
        BuildCircleParts(root, colors.circle, spriteMaterial, lineMaterial);
    });
}

}  // namespace games::pointer
