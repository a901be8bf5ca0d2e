#pragma once
// Lane Dash's templates: the three kinds of lane with their traffic, the coin drop,
// the characters and the death effects, all cut from the shared shapes.
#include <span>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Prefab.h"
#include "engine/render/MeshPart.h"
#include "engine/render/Renderer.h"
#include "games/lanedash/Art.h"

namespace games::lanedash {

// How far either way the lanes' ground reaches, and where traffic turns back (units of z).
inline constexpr float kGroundHalfLength = 14;
inline constexpr float kTrafficEnd = 9;
// The columns a player may stand on: z in -kPlayHalfWidth .. kPlayHalfWidth.
inline constexpr int kPlayHalfWidth = 4;

engine::Prefab GrassLaneTemplate(const Shapes& shapes);
engine::Prefab RoadLaneTemplate(const Shapes& shapes, const Sounds& sounds);
engine::Prefab RiverLaneTemplate(const Shapes& shapes);
engine::Prefab CoinTemplate(const Shapes& shapes, const Sounds& sounds);
// The meadow the player starts on, up to the first generated lane at x = kFirstLane.
inline constexpr float kFirstLane = 4;
void BuildStartGround(const Shapes& shapes);

struct Character {
    const char* name;
    const char* unlockKey;
    int cost;  // 0: unlocked from the start
    engine::Color body, belly, feature;
    enum Kind { Frog, Chick, Bunny, Robot } kind;
};
std::span<const Character> Characters();
// A character standing on the origin, facing +x (the way forward).
void BuildCharacter(engine::Transform* parent, const Shapes& shapes, const Character& character);

// The player's hop: a one-second clip of its child "Body" rising `height` units and
// landing, squashing as it leaves and lands (played at the player's speed).
engine::ClipPtr HopClip(float height);
// The player's bounce as it takes a coin.
engine::ClipPtr CoinBounceClip();

// Death effects by way of dying: run over, drowned (with a splash), caught by the death line.
std::vector<engine::Prefab> DeathEffects(const Sounds& sounds);

}  // namespace games::lanedash
