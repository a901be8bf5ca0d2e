/*
 * Swaps only the sprite, once at Start; a missing renderer or empty list leaves things as they
 * are.
 */
#include "games/flappy/RandomBackGround.h"

#include "engine/core/Random.h"

namespace games::flappy {

void RandomBackGround::Start() {
    if (!BackGround || BackGroundList.empty()) return;
    BackGround->sprite = BackGroundList[size_t(engine::Random::Range(0, int(BackGroundList.size())))];
}

}  // namespace games::flappy
