#pragma once
// Lane Dash's controller: builds lanes ahead of the camera (and clears those left far
// behind), turns swipes into moves, keeps the camera rig on the player, pushes the
// death line on, counts the score and runs the game over.
#include <deque>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Text.h"
#include "framework/standalone/GameFlow.h"

namespace games::lanedash {

class LDGGameController final : public engine::Component {
public:
    struct Lane {
        engine::Prefab laneObject;
        int laneChance = 1;      // weight among the lanes
        float laneWidth = 1;     // units along x
        float itemChance = 1;    // chance of an object drop on it, 0..1
    };
    struct ObjectDrop {
        engine::Prefab droppedObject;
        int dropChance = 1;
    };

    // Set in the scene.
    std::vector<engine::Ref<engine::SceneObject>> playerObjects;  // the characters, one shown
    engine::Ref<engine::SceneObject> cameraObject;  // the camera rig; found by tag "MainCamera" when unset
    engine::Ref<engine::SceneObject> moveButtonsObject;
    bool swipeControls = true;
    float swipeDistance = 10;  // pixels, on each axis
    float swipeTimeout = 1;    // seconds
    std::vector<Lane> lanes;
    std::vector<ObjectDrop> objectDrops;
    int objectDropOffset = 4;  // drops land on z in -offset .. offset - 1
    int precreateLanes = 20;
    float nextLanePosition = 1;
    // Lanes this far behind the camera rig are removed, with their traffic and drops.
    float removeLanesBehind = 8;
    engine::Ref<engine::Text> scoreText;
    // The start screen's "BEST n" (may be unset).
    engine::Ref<engine::Text> highScoreText;
    float gameSpeed = 1;  // the time scale while playing
    int levelUpEveryCoins = 5;
    engine::Ref<engine::SceneObject> deathLineObject;
    float deathLineSpeed = 1;  // units per second
    float deathLineSpeedIncrease = 1;
    float deathLineSpeedMax = 1.5f;
    engine::Ref<engine::SceneObject> gameCanvas, pauseCanvas, gameOverCanvas;
    std::string mainMenuLevelName = "MainMenu";
    engine::AudioClipPtr soundLevelUp, soundGameOver;
    std::string soundSourceTag = "GameController";
    std::string confirmButton = "Submit";
    std::string pauseButton = "Cancel";

    // State.
    int currentPlayer = 0;
    engine::Vec2 swipeStart{0}, swipeEnd{0};
    float swipeTimeoutCount = 0;
    // Each lane record repeated by its chance, so a uniform pick is a weighted one.
    std::vector<Lane> lanesList;
    std::vector<engine::Prefab> objectDropList;
    int score = 0;
    int highScore = 0;
    int increaseCount = 0;
    bool isGameOver = false;
    bool isPaused = false;
    engine::Ref<shell::AdsController> ControllerAds;

    void Start() override;
    void Update() override;

    void Pause();
    void Unpause();
    void Restart();
    void MainMenu();
    void MovePlayer(std::string direction);
    void SetPlayer(int index);
    void ChangeScore(int amount);
    // The player died: the game-over screen follows after `delay` seconds, once.
    void GameOver(float delay);

    // Lanes made and not yet removed, oldest first.
    const std::deque<engine::Ref<engine::SceneObject>>& liveLanes() const { return lanes_; }

    const engine::MethodTable* Methods() const override;

private:
    void CreateLane(int count);
    void RemoveLanesBehind();
    void ReadSwipes();
    void FollowPlayer();
    void PushDeathLine();
    void ShowGameOver();
    engine::Routine CRGameOver(float delay);

    engine::Ref<engine::SceneObject> player_;
    std::deque<engine::Ref<engine::SceneObject>> lanes_;
    bool gameOverStarted_ = false;
};

// The stored keys (players' progress).
inline constexpr const char* kCoinsKey = "Coins";
inline constexpr const char* kCurrentPlayerKey = "CurrentPlayer";
// The best score: the scene's name followed by "_HighScore".
inline constexpr framework::standalone::BestScore kBest{"Dere Rezizidur_HighScore"};

}  // namespace games::lanedash
