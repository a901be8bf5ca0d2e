#pragma once
// Endless Leap's templates (the columns and the pickups) and the sprite parts the
// scene is drawn with.
#include "engine/core/Prefab.h"
#include "engine/render/Renderer.h"
#include "games/endlessleap/Art.h"

namespace games::endlessleap {

// A column's top surface sits this far above its object's position (units), so the
// heights the controller draws place the tops from -1 up.
inline constexpr float kColumnTop = 3;
inline constexpr float kColumnWidth = 2;

// A sprite part at a local place, drawn in `order`.
engine::SpriteRenderer* Draw(engine::Transform* parent, const char* name, engine::SpriteRef sprite,
                             engine::Color color, int order, engine::Vec3 position,
                             engine::Vec3 scale = engine::Vec3(1));
// A rectangle w x h units centred at position, from the 1-unit square.
engine::SpriteRenderer* Rect(engine::Transform* parent, const char* name, engine::Color color, int order,
                             engine::Vec2 position, engine::Vec2 size);

// A stone column; a moving one is painted warm and bobs.
engine::Prefab ColumnTemplate(bool moving);
// A token: adds 1 to "Tokens".
engine::Prefab TokenTemplate(const Sounds& sounds);
// A star that starts power-up 0 (double score for a while).
engine::Prefab PowerupTemplate(const Sounds& sounds);
// A heart that gives one more continue.
engine::Prefab ContinueTemplate(const Sounds& sounds);

// A character's look, drawn under `parent` (about 0.8 units across).
void DrawCharacter(engine::Transform* parent, const Character& character, int order);

}  // namespace games::endlessleap
