#pragma once
// Dozi Vi's game manager: stacks the gates above the ground (children of its own
// transform), scores a point and adds a gate on top each time the bird rises past the
// next one, removes gates far below and lifts the ground to where they were, makes new
// gates slide faster every few points, and runs the framework's game-state skeleton
// with the interstitial and the music stop after the game is counted.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "framework/GameManager.h"
#include "games/flapup/Framework.h"
#include "shell/AdsController.h"

namespace games::flapup {

class GameManagerup final : public framework::GameManager<FlapUp> {
public:
    // The object named "AdsController" and its ad service, found at start.
    engine::Ref<engine::SceneObject> AdsController;
    engine::Ref<shell::AdsController> ControllerAds;

    // Set in the scene: the coin, the bird's body (its height counts for scoring), the
    // floor (tag "TheGround"), the four gate kinds and the hit effects.
    engine::Prefab goldTemplate;
    engine::Ref<engine::SceneObject> parentPlayer, theGround;
    engine::Prefab normalObstacle, fireObstacle, iceObstacle, electricObstacle;
    engine::Prefab fireParticle, electricParticle, iceParticle;

    // Gates added at start after the first; units between two gates.
    int initialObstacle = 3;
    int space = 7;
    // Gates are removed while the score is above this; it grows by one per removal.
    int obstacleCounter = 4;
    // Units a bar or a coin swings.
    float maxObstacleFluctuationRange = 4, minObstacleFluctuationRange = 3;
    // Every this many points new gates slide faster by decreaseObstacleSpeedValue
    // seconds per slide, down to the two floors.
    int scoreToUpdateValue = 10;
    float decreaseObstacleSpeedValue = 0.05f;
    float minObstacleSpeedFactor = 1, maxObstacleSpeedFactor = 1.5f;
    float minimumMinObstacleSpeedFactor = 0.4f, minimumMaxObstacleSpeedFactor = 0.7f;
    // Chance 0..1 of a coin above a gate (set in the scene).
    float goldFrequecy = 0.5f;

    // Every gate placed, in order (removed ones read null).
    std::vector<engine::Ref<engine::SceneObject>> listObstacle;
    const engine::Prefab* obstacleTemplate = nullptr;
    engine::Ref<engine::SceneObject> currentObstacle;
    // Where the next gate goes, and the step from one gate to the next.
    engine::Vec3 obstaclePosition{0};
    engine::Vec3 addedPosition{0};
    bool hasCheckedScore = false;
    // The next gate to pass, and the next to remove.
    int listIndex = 0;
    int listDestroyIndex = 0;

    void OnEnable() override;
    void OnDisable() override;
    void PlayerController_PlayerDied() { GameOver(); }

    // Places a gate of a drawn kind at obstaclePosition, with a coin by chance.
    engine::SceneObject* AddObstacle();

protected:
    void OnPrepare() override;
    void OnGameStarted() override;
    // The sharer takes its picture of the death for the share panel.
    void OnGameEnding() override;
    void OnGameOver() override;

private:
    engine::SceneObject* PlaceObstacle(engine::Vec3 position);
    void RollGold(engine::SceneObject& gate);
    void RaiseDifficulty();
    engine::Routine CRObstacles();
    engine::EventToken diedToken_ = 0;
};

}  // namespace games::flapup
