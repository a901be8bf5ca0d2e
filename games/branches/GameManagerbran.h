#pragma once
// Didireri's game manager: builds the trunk column under its own transform (turning
// this object turns the column), extends it ahead of the runner with branches and
// coins, slides passed pieces away, and runs the framework's game-state skeleton.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "framework/GameManager.h"
#include "games/branches/Framework.h"

namespace games::branches {

class PlayerControllerbran;

class GameManagerbran final : public framework::GameManager<Branches> {
public:
    // Exclusive upper bound of a branch's growth length.
    int maxBranchScale = 3;
    // Seconds between two removal checks; after game over, minWaitTime.
    float waitTimeMoveAndDestroyTrunk = 0.1f;
    float waitTimeReducedValue = 0.01f;
    float minWaitTime = 0.02f;
    // Seconds a passed piece slides before it is destroyed.
    float trunkExistTime = 0.1f;
    // Most pieces (objects tagged "Trunk") alive at once.
    int maxNumberOfTrunk = 60;
    // Units per second a passed piece slides toward -X.
    float trunkMovingSpeed = 20;
    // Degrees per second of a column turn.
    float trunkRotatingSpeed = 500;
    // Every this many points the turn direction flips.
    int changeRotateDirectionScore = 20;
    // Chances of a coin, three, two and one branches on a decorated piece (set in the scene).
    float coinFrequency = 0.5f, threeBranchFrequency = 0.3f, twoBranchFrequency = 0.5f, oneBranchFrequency = 0.8f;

    // Set in the scene.
    engine::Ref<PlayerControllerbran> playerController;
    engine::Ref<engine::SceneObject> parentPlayer, firstTrunk;
    engine::Prefab trunkTemplate, branchTemplate, coin;

    // Every piece ever placed, in order (destroyed ones read null).
    std::vector<engine::Ref<engine::SceneObject>> listTrunk;
    engine::Ref<engine::SceneObject> currentTrunk, currentBranch;
    engine::Vec3 position{0};
    bool stopMoveTrunk = false;
    int count = 0;

    void OnEnable() override;
    void OnDisable() override;
    void PlayerController_PlayerDie() { GameOver(); }

    engine::Routine RandomTrunkAndBranch();
    engine::Routine MoveAllTrunk();
    engine::Routine MoveOneTrunk(engine::Ref<engine::SceneObject> piece);

    // Live pieces (objects tagged "Trunk").
    int LiveTrunkCount() const;

protected:
    void OnPrepare() override;
    // The game ends only by the runner's death: the sharer takes its picture for the
    // share panel.
    void OnGameEnding() override;
    void OnGameOverSound() override;

private:
    engine::SceneObject* PlacePiece();
    void Decorate(engine::SceneObject& piece);
    engine::EventToken dieToken_ = 0;
    // The tag search's list, kept so counting every frame allocates nothing.
    mutable std::vector<engine::SceneObject*> foundTrunks_;
};

}  // namespace games::branches
