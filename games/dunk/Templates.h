#pragma once
// Dunk's templates: the balls (the "balls" folder, in catalogue order), the segments
// of the column with their hoops and spikes, and the burst of a lost ball.
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/render/Renderer.h"
#include "games/dunk/Art.h"
#include "games/dunk/obstacle.h"

namespace games::dunk {

// A sprite part at a local place, drawn in `order`.
engine::SpriteRenderer* Draw(engine::Transform* parent, const char* name, engine::SpriteRef sprite,
                             engine::Color color, int order, engine::Vec3 position,
                             engine::Vec3 scale = engine::Vec3(1));

// The ball's radius, world units.
inline constexpr float kBallRadius = 0.35f;

// A ball of the catalogue, tagged "ball": its body waits (kinematic) for the first kick.
engine::Prefab BallTemplate(const BallKind& kind, int number);
// Every ball, in catalogue order: the play scene picks the stored "ball" index here.
std::vector<engine::Prefab> BallsFolder();

// The segment templates, four difficulties, at least two to draw from at every stage.
std::vector<obstacle> SegmentTemplates();

engine::Prefab ExplosionTemplate();

}  // namespace games::dunk
