#pragma once
// Rad Oder's game manager: lays out the first rows of planes, adds a row ahead and
// retires one behind on every hop, keeps the free lists of rows and planes for reuse
// (shared by every load of the scene), and runs the framework's game-state skeleton.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "framework/GameManager.h"
#include "games/skyjump/Framework.h"
#include "games/skyjump/PlayerControllersky.h"

namespace games::skyjump {

class GoldControllersky;
class PlaneControllersky;
class SpawnerControllersky;
class UIManagersky;

class GameManagersky final : public framework::GameManager<SkyJump> {
public:
    // z distance of one hop, and half the spacing between two rows of one side.
    float jumpDistance = 3;
    // Row speeds, units per second, drawn per row.
    float maxSpeedOfPlane = 6, minSpeedOfPlane = 4;
    // Seconds between the planes of the slowest and of the fastest row.
    float maxPlaneSpawningInterval = 1.3f, minPlaneSpawningInterval = 0.95f;
    // Chance 0..1 that a plane carries gold (set in the scene).
    float goldFrequency = 0.3f;
    // Rows of each side laid out at start.
    int initialRows = 3;
    // Where left-flying and right-flying rows emit planes; a plane past the far one
    // (by a unit) is retired.
    float leftSpawnerX = 20, rightSpawnerX = -30;
    // z where retired rows vanish; a plane at or behind disappearZ + 2 is retired.
    int disappearZ = -20;
    // Keep retired rows and planes for reuse (set in the scene).
    bool reuseObjects = true;

    // Set in the scene.
    engine::Ref<PlayerControllersky> playerController;
    engine::Ref<UIManagersky> uiManager;
    engine::Prefab spawner, gold;
    engine::Ref<engine::SceneObject> firstPlane;
    std::vector<engine::Prefab> planes;

    bool freezeAllMovement = false;
    bool playerHasFallen = false;
    // Rows of each side in creation order (destroyed ones read null).
    std::vector<engine::Ref<SpawnerControllersky>> leftSpawnerList, rightSpawnerList;
    // The oldest row of each side not yet retired.
    int leftCount = 0, rightCount = 0;
    // Where the next row of each side goes.
    engine::Vec3 randomLeftPosition{0}, randomRightPosition{0};
    // The current hop has been handled.
    bool check = false;

    // Inactive rows and planes kept for reuse, shared by every load of the scene; a
    // destroyed entry reads null and is never handed out.
    static inline std::vector<engine::Ref<SpawnerControllersky>> freeSpawners;
    static inline std::vector<engine::Ref<PlaneControllersky>> freePlanes;
    // Gold pieces the camera has lost, put away for the next plane that carries one
    // (at most one a plane, so as many as planes are kept).
    static inline std::vector<engine::Ref<GoldControllersky>> freeGold;
    static inline int maxFreeSpawners = 10, maxFreePlanes = 20;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // A new row on the left (-x flying) or right side, reused when one is free.
    void CreateSpawner(engine::Vec3 direction);
    // Slides a retired row back and out of the way, then frees or destroys it.
    engine::Routine MoveRowBack(engine::Ref<SpawnerControllersky> row);
    // A free plane (removed from the list), or null when none is left.
    static PlaneControllersky* TakeFreePlane();
    // A put-away gold piece (removed from the list, still switched off), or null.
    static GoldControllersky* TakeFreeGold();
    // The game manager's copy, or null.
    static GameManagersky* Live() { return Instance.Get(); }

protected:
    void OnPrepare() override;
    // The sharer takes its picture of the end.
    void OnGameEnding() override;
    void OnGameOverSound() override;

private:
    void PlayerController_PlayerDied(PlayerControllersky::DeathType deathType);
    void Retire(SpawnerControllersky& row);
    engine::Routine CRPrepare(int rows);
    engine::Routine CRGameOver();
    engine::EventToken diedToken_ = 0;
};

}  // namespace games::skyjump
