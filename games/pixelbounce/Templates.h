#pragma once
// Virid Iviziz's enemy templates and the sprite parts its scene is drawn with.
#include <span>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Prefab.h"
#include "engine/render/Renderer.h"

namespace games::pixelbounce {

// A sprite part at a local place, drawn in `order`.
engine::SpriteRenderer* Draw(engine::Transform* parent, const char* name, engine::SpriteRef sprite,
                             engine::Color color, int order, engine::Vec3 position,
                             engine::Vec3 scale = engine::Vec3(1));
// A rectangle w x h units centred at position, from the 1-unit square.
engine::SpriteRenderer* Rect(engine::Transform* parent, const char* name, engine::Color color, int order,
                             engine::Vec2 position, engine::Vec2 size);

struct EnemyKind {
    const char* name;
    // The type the hero's rules read: "Regular", "Flapping", "Helmet" or "Spiked".
    const char* type;
    // Units above the spawner.
    float spawnHeight;
    engine::Color body, dark;
};
// The four enemies, in the order the waves number them (from 1).
std::span<const EnemyKind> EnemyKinds();

engine::Prefab EnemyTemplate(const EnemyKind& kind);

}  // namespace games::pixelbounce
