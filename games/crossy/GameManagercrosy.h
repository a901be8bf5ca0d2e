#pragma once
// Dorude's game manager: lays the zig-zag path of tiles under its own transform (runs
// toward +Z and -X joined by corner tiles), puts moving tiles into the runs as the
// difficulty allows, stops the next moving tile on a tap (snapping it into line for a
// bonus when it stops close enough), and runs the framework's game-state skeleton.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "framework/GameManager.h"
#include "games/crossy/Framework.h"
#include "games/crossy/PlaneControllercrosy.h"

namespace games::crossy {

class PlayerControllercrosy;
class UIManagercrosy;

class GameManagercrosy final : public framework::GameManager<Crossy> {
public:
    // Tiles laid ahead at the start; most static tiles (children) at once.
    int initialPlanes = 5;
    int totalPlaneOnScene = 9;
    // A run has minPlaneNumber .. maxPlaneNumber - 1 tiles.
    int minPlaneNumber = 8, maxPlaneNumber = 10;
    // Half the swing of a moving tile, units: min .. max - 1.
    int minFluctuationRange = 3, maxFluctuationRange = 6;
    // Seconds of one swing.
    float minPlaneSpeed = 0.45f, maxPlaneSpeed = 0.65f;
    // Largest offset from the line, units, that still counts as a perfect stop.
    float minDeviation = 0.3f;
    // Moving-tile events per difficulty step.
    int bridgeNumber = 5;
    // The chance of a moving tile: at the start, now, lost per step and the floor.
    float firstMovingPlaneFrequency = 0.9f;
    float movingPlaneFrequency = 0.9f;
    float amplitudeDecreases = 0.1f;
    float limitMovingPlaneFrequency = 0.5f;
    // The chance of a coin on a static tile (set in the scene).
    float goldFrequency = 0.3f;
    // Shows the leaderboard and share buttons (the UI reads it).
    bool enablePremiumFeatures = true;

    // Set in the scene.
    engine::Ref<PlayerControllercrosy> playerController;
    engine::Ref<UIManagercrosy> uIManager;
    engine::Prefab normalMovingPlaneTemplate, winterMovingPlaneTemplate;
    engine::Ref<engine::SceneObject> firstPlane;
    engine::Prefab normalSummerPlaneTemplate, lastForwardSummerPlaneTemplate, lastLeftSummerPlaneTemplate;
    engine::Prefab normalWinterPlaneTemplate, lastForwardWinterPlaneTemplate, lastLeftWinterPlaneTemplate;
    engine::Ref<engine::SceneObject> snowParticle;
    engine::Prefab goldTemplate;

    // Every moving tile placed, in order (one that left the screen reads null), and
    // the next one a tap acts on.
    std::vector<engine::Ref<PlaneControllercrosy>> listMovingPlane;
    int listIndex = 0;
    bool gameOver = false;

    // The theme's set, the last tile placed and where the next one goes.
    engine::Prefab normalPlane, lastForwardPlane, lastLeftPlane, movingPlane;
    engine::Ref<engine::SceneObject> currentPlane;
    engine::Vec3 planePosition{0};
    engine::Vec3 forwardDirection{0, 0, 1}, leftDirection{-1, 0, 0};
    bool firstPlaneOnForwardIsCreated = false, firstPlaneOnRightIsCreated = false;
    // The line a stopped tile snaps onto: X on forward runs, Z on left runs.
    float checkPosition = 0;
    float xPlaneScale = 1, yPlaneScale = 1, zPlaneScale = 1;
    int planeNumber = 0;
    int countPlane = 0;
    // +1 on a forward run, -1 on a left run.
    int turn = 1;
    int countMovingPlane = 0;
    // Winter was drawn for this run of the scene.
    bool isWinter = false;

    void Update() override;
    // Reloads the scene after `delay` seconds (the skeleton's restart).
    engine::Routine CRRestart(float delay) { return CRRestartGame(delay); }

protected:
    void OnPrepare() override;
    void OnGameEnding() override { gameOver = true; }
    void OnGameOver() override;

private:
    engine::Routine CRBuildPath();
    // Places the next tile of the path (one step of the path routine).
    void PlaceNextPlane();
    engine::SceneObject* PlaceStatic(const engine::Prefab& prefab, engine::Vec3 position, float yaw);
    void PlaceRunTile(bool forward);
    void PlaceMovingRow(bool forward);
    void RollCoin(engine::SceneObject& tile, float chance);
    void StopNextMovingPlane();
    int DrawPlaneNumber() const;
};

}  // namespace games::crossy
