#pragma once
// The Twist scene manager: the pool of platforms and the spawner that lays them ahead
// along +z, each one tilt step (45 degrees about z) left or right of the one before;
// the platforms' shared colour, drifting through the palette; the player's lives and
// the game's start and end events.
#include <random>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "framework/standalone/LiveComponent.h"

namespace games::twist {

// Lives for continuing a game, stored under "LIFE" (default 0).
inline constexpr const char* kLifeKey = "LIFE";
// Platforms made when the scene wakes; the pool grows past it only when all are out.
inline constexpr int kPooledPlatforms = 31;
// The spawner waits while this many platforms are out.
inline constexpr int kMaxActivePlatforms = 20;
// Platforms lie this far apart along z.
inline constexpr float kPlatformSpacing = 2;
// One tilt step, degrees about z.
inline constexpr float kTiltStep = 45;

class GameManagertwis final : public framework::standalone::LiveComponent<GameManagertwis> {
public:
    static inline engine::Event<> OnGameStarted, OnGameEnded;

    // Set in the scene.
    engine::Prefab platform;
    std::vector<engine::Color> colors;  // entry 0 is the base colour
    engine::MaterialRef platformMaterial;
    engine::Prefab adsManager;

    std::vector<engine::Ref<engine::SceneObject>> listPlatform;
    // The tilt step of the last platform laid, and the number the next one takes.
    int positionCube = 0;
    int spawnCount = 1;
    std::mt19937 rand;

    static void OnGameStart() { OnGameStarted.Raise(); }
    static void OnGameEnd() { OnGameEnded.Raise(); }
    static int GetPlayerLife();
    static void SetPlayerLife(int lives);
    // Bound to the scene's home buttons (and the back key): the launcher.
    void menu();

    // Platforms out of the pool now.
    int ActivePlatforms() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

    const engine::MethodTable* Methods() const override;

private:
    engine::Routine CRStart();
    engine::Routine CRSpawnPlatforms();
    engine::Routine CRCycleColors();
    void SpawnPlatform(int step);
    engine::SceneObject* FreePlatform();
    void ResetColor();
};

}  // namespace games::twist
