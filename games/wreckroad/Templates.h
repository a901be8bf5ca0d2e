#pragma once
// Wreck Road's templates and the art of its scene objects: what the street places
// (zombies, barrels, crates, fuel cans, repair kits, each with its touch settings),
// the effects they leave, the wreck of the car, the "GO!" sign, and the car's body and
// the street, which the scene builds once.
#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "games/wreckroad/Types.h"

namespace games::wreckroad {

// What the street places and what a touch does.
struct Placeables {
    // Zombies (score), barrels and crates (health).
    std::vector<Types::Spawn> obstacles;
    // A fuel can (fuel), then a repair kit (health).
    std::vector<engine::Prefab> pickups;
};
Placeables MakePlaceables();

// The wreck the car leaves: its pieces flying apart, gone after a few seconds.
engine::Prefab WreckTemplate();
// "GO!" across the screen as the run begins.
engine::Prefab ReadyGoTemplate();

// The car's body, wheels and lights under parent, its nose along +z.
void BuildCarBody(engine::Transform* parent);
// The street, 20 units a step, with pavements and houses: long enough ahead of and
// behind its object that stepping it forward is never seen. Its top is at y = 0, and
// a solid slab under it catches the wreck's pieces.
engine::SceneObject* BuildStreet(float halfWidth, float stepLength);

}  // namespace games::wreckroad
