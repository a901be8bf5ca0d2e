#pragma once
// The Wreck Road controller: drives the car down the street, swaps its heading at the
// turn button, bounces it off the street's edges, burns its fuel, places obstacles and
// pick-ups ahead of it, keeps score, health and fuel on their screens, and runs pause,
// game over (with the best score and the game-over ad), restart and the way back.
// Touch components reach it by tag with the messages ChangeScore, ChangeHealth,
// ChangeFuel and SetScoreMultiplier.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/standalone/GameFlow.h"
#include "games/wreckroad/Types.h"
#include "games/wreckroad/WRGPlayer.h"

namespace games::wreckroad {

// The controller's tag, by which touch components and sounds find it.
inline constexpr const char* kGameControllerTag = "GameController";
// Appended to the game scene's name for the key of its best score.
inline constexpr const char* kHighScoreSuffix = "HighScore";

class WRGGameController final : public engine::Component {
public:
    engine::Ref<engine::Camera> cameraObject;
    engine::Ref<engine::SceneObject> cameraHolder;
    engine::Ref<WRGPlayer> playerObject;
    // The heading the car turns to, degrees of yaw: +turnRange or -turnRange.
    float turnDirection = 0;
    // The street surface, stepped forward under the car.
    engine::Ref<engine::SceneObject> groundObject;
    // Ground step, units; also how far ahead of the car objects are placed.
    float groundRepeatDistance = 20;
    // Half the street's width: the car stays within x in [-streetEdge, streetEdge].
    float streetEdge = 2;
    float streetEdgeDamage = 1;
    // Shown at a bounce (mirrored to the side hit); its child "Particle" emits.
    engine::Ref<engine::SceneObject> streetEdgeEffect;
    engine::AudioClipPtr streetEdgeSound;
    std::vector<Types::Spawn> spawnObstacles;
    // Built at start: each record of spawnObstacles spawnChance times.
    std::vector<Types::Spawn> spawnObstaclesList;
    // Placed in turn, one after every spawnPickupRate obstacles.
    std::vector<engine::Prefab> spawnPickups;
    int spawnPickupRate = 50;
    int spawnPickupRateCount = 0;
    int spawnPickupIndex = 0;
    // Range of the distance driven between two placements, units.
    engine::Vec2 spawnGap{1, 2};
    float spawnGapCount = 0;
    bool isSpawning = true;
    // Objects placed this far behind the car are removed, units.
    float removeBehindDistance = 10;
    // Seconds of straight driving, with no input, before play begins.
    float startDelay = 1;
    engine::Prefab readyGoEffect;
    std::string turnButton = "Fire1";
    // Seconds after a counted hit during which no hit can end the run.
    float loseHealthDelay = 1;
    float loseHealthDelayCount = 0;
    int score = 0;
    // Points per speed step, and the speed each step adds.
    int levelUpEveryScore = 500;
    int increaseCount = 0;
    float levelUpSpeedIncrease = 0.1f;
    engine::Ref<engine::Text> scoreText;
    int highScore = 0;
    // Kept for the scene's pick-ups; no scoring reads it.
    int scoreMultiplier = 1;
    engine::Ref<engine::SceneObject> gameCanvas, pauseCanvas, gameOverCanvas;
    // Filled bars.
    engine::Ref<engine::Image> healthCanvas, fuelCanvas;
    // Looked up at start: the ad service's object and the service.
    engine::Ref<engine::SceneObject> AdsController;
    engine::Ref<shell::AdsController> ControllerAds;
    bool isGameOver = false;
    // Opened by the pause button after game over and by MainMenu.
    std::string mainMenuLevelName = "StartMenu";
    engine::AudioClipPtr soundGameOver;
    std::string soundSourceTag = "GameController";
    engine::Ref<engine::AudioSource> soundSource;
    std::string confirmButton = "Submit", pauseButton = "Cancel";
    bool isPaused = false;
    int index = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // Messages of the touch components.
    void ChangeScore(int changeValue);
    void ChangeHealth(float changeValue);
    void ChangeFuel(float changeValue);
    void SetScoreMultiplier(int value);
    // Shows the fuel left; an empty tank ends the run.
    void UpdateFuel();

    // Buttons.
    void Pause(bool showMenu);
    void Unpause();
    void Restart();
    void MainMenu();
    // One speed step.
    void LevelUp();

    // Objects placed and not yet touched or left behind.
    const std::vector<engine::Ref<engine::SceneObject>>& placed() const { return placed_; }

    const engine::MethodTable* Methods() const override;

private:
    void Drive(WRGPlayer& car, float deltaTime);
    void BounceOffRail(WRGPlayer& car);
    void PlaceNext();
    void Place(const engine::Prefab& prefab);
    void RemovePassed();
    void PlayOnce(const engine::AudioClipPtr& clip);
    void StartGameOver(float delay);
    engine::Routine CRGameOver(float delay);
    framework::standalone::BestScore Best() const { return framework::standalone::BestScore(highScoreKey_.c_str()); }

    std::vector<engine::Ref<engine::SceneObject>> placed_;
    std::string highScoreKey_;
};

}  // namespace games::wreckroad
