#pragma once
// The hero runner's templates, all made of primitives: the ten heroes, the floors and
// content blocks of the road, trees, traps, water, coins, pick-ups, weapons, enemies,
// shots and effects, and the pool's list of them with their counts.
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/render/Renderer.h"
#include "games/herorunner/Art.h"
#include "games/herorunner/Pool.h"

namespace games::herorunner {

struct PartDef {
    engine::Vec3 position{0};
    engine::Vec3 scale{1};
    engine::Vec3 eulerAngles{0};
};
// A mesh part at a local place under parent.
engine::MeshRenderer* Part(engine::Transform* parent, const char* name, engine::MeshRef mesh,
                           engine::MaterialRef material, const PartDef& def = {});

// Hero n (1 to 10): its look, speed and skill.
engine::Prefab HeroTemplate(int n);
// A cube of the hero's look without behaviour, for the selection carousel.
void HeroModel(engine::Transform* parent, int n);

// Everything the run's pool holds, with the layouts of the content blocks.
std::vector<poolItem> RunPool(const std::vector<std::string>& layouts);

}  // namespace games::herorunner
