/*
 * One list entry replaces the sprite's whole colour, alpha included; with no sprite or an empty
 * list the colour stays as it was.
 */
#include "games/endlessleap/ELPRandomSpriteColor.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace games::endlessleap {

using namespace engine;

void ELPRandomSpriteColor::Start() {
    if (!sprite) sprite = GetComponent<SpriteRenderer>();
    if (!sprite || colorList.empty()) return;
    sprite->color = colorList[size_t(Random::Range(0, int(colorList.size())))];
}

}  // namespace games::endlessleap
