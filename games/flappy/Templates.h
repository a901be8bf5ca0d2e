#pragma once
// Flappy's templates (the birds, the bones, the blood) and the sprite parts its scene
// is drawn with.
#include <span>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Prefab.h"
#include "engine/render/Renderer.h"
#include "games/flappy/Art.h"

namespace games::flappy {

// A sprite part at a local place, drawn in `order`.
engine::SpriteRenderer* Draw(engine::Transform* parent, const char* name, engine::SpriteRef sprite,
                             engine::Color color, int order, engine::Vec3 position,
                             engine::Vec3 scale = engine::Vec3(1));
// A rectangle w x h units centred at position, from the 1-unit square.
engine::SpriteRenderer* Rect(engine::Transform* parent, const char* name, engine::Color color, int order,
                             engine::Vec2 position, engine::Vec2 size);

struct BirdKind {
    const char* name;
    engine::Color body, belly, wing;
    float scale;
    float minSpeed, maxSpeed;  // units per second
};
// The three birds, small and fast to big and slow.
std::span<const BirdKind> Birds();

engine::Prefab BloodTemplate();
engine::Prefab BoneTemplate();
// A bird of this kind beating its wings with `beat`; it bleeds `blood` when caught.
engine::Prefab BirdTemplate(const BirdKind& kind, const Sounds& sounds, const engine::Prefab& blood,
                            const engine::ControllerPtr& beat);

}  // namespace games::flappy
