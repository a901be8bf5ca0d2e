/*
 * Spawns birds from one endless routine that sleeps, spawns if the game is in play, then draws its
 * next wait. Update picks the delay range from the score; the two share minDelay and maxDelay, so
 * a new level takes effect at the next draw.
 */
#include "games/flappy/SpawnBirdManager.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "games/flappy/GameManagerfly.h"
#include "games/flappy/SoundManagerfly.h"

namespace games::flappy {

void SpawnBirdManager::Start() {
    minDelay = minDelaySpawn;
    maxDelay = maxDelaySpawn;
    StartRoutine(CRSpawn(engine::Random::Range(minDelay, maxDelay)));
}

void SpawnBirdManager::Update() {
    int score = GameManagerfly::Score();
    // Highest level first, since 60 also passes the test for 30. Below level 2 the range from
    // Start stands.
    if (score >= scoreLevel3) {
        minDelay = minDelaySpawn3;
        maxDelay = maxDelaySpawn3;
    } else if (score >= scoreLevel2) {
        minDelay = minDelaySpawn2;
        maxDelay = maxDelaySpawn2;
    }
}

engine::Routine SpawnBirdManager::CRSpawn(float wait) {
    for (;;) {
        co_await engine::WaitForSeconds(wait);
        GameManagerfly::GameState state = GameManagerfly::CurrentState();
        if (state == GameManagerfly::GameState::Playing)
            SpawnOne();
        else if (state == GameManagerfly::GameState::Fail)
            SetEnabled(false);  // stops the delay update; the routine goes on
        wait = engine::Random::Range(minDelay, maxDelay);
    }
}

void SpawnBirdManager::SpawnOne() {
    if (ListBirds.empty() || !limitedUp || !limitedDown) return;
    // The height drawn is added to this object's own y: markers at -2 and 3 with the object at 1
    // give birds between -1 and 4.
    float h = engine::Random::Range(limitedDown->transform().position().y, limitedUp->transform().position().y);
    const engine::Prefab& bird = ListBirds[size_t(engine::Random::Range(0, int(ListBirds.size())))];
    engine::Vec3 p = transform().position();
    engine::Instantiate(bird, {p.x, h + p.y, p.z}, engine::IdentityRotation);
    SoundManagerfly::PlaySfx(soundSpawn);
}

}  // namespace games::flappy
