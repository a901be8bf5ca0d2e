#pragma once
// Sends birds in from the left at random heights while a game is played, faster as
// the score rises.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace games::flappy {

class SpawnBirdManager final : public engine::Component {
public:
    // Set in the scene: markers of the highest and lowest spawn heights.
    engine::Ref<engine::SceneObject> limitedUp, limitedDown;
    // Bird templates, one picked at random per spawn.
    std::vector<engine::Prefab> ListBirds;
    engine::AudioClipPtr soundSpawn;
    // Seconds between spawns, by score level.
    float minDelaySpawn = 0.5f, maxDelaySpawn = 1;
    int scoreLevel2 = 30;
    float minDelaySpawn2 = 0.4f, maxDelaySpawn2 = 0.9f;
    int scoreLevel3 = 60;
    float minDelaySpawn3 = 0.3f, maxDelaySpawn3 = 0.8f;
    // The range in use.
    float minDelay = 0, maxDelay = 0;

    void Start() override;
    void Update() override;

private:
    engine::Routine CRSpawn(float wait);
    void SpawnOne();
};

}  // namespace games::flappy
