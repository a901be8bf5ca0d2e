#pragma once
// The game: builds the columns ahead of the player, turns the jump button into
// "StartJump" / "EndJump" for the selected character, scores landings, levels the
// columns up, runs the power-ups, and shows the pause and game-over screens. Tagged
// "GameController"; the other components reach it by that tag.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefab.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/standalone/GameFlow.h"
#include "framework/standalone/LiveComponent.h"
#include "games/endlessleap/Scene.h"

namespace games::endlessleap {

// The best score, under the scene's name followed by "HighScore".
inline constexpr framework::standalone::BestScore kHighScore{"jumpHighScore"};

// The statistics keys.
inline constexpr const char* kCurrentPlayerKey = "CurrentPlayer";
inline constexpr const char* kCharactersUnlockedKey = "CharactersUnlocked";
inline constexpr const char* kTokensKey = "Tokens";
inline constexpr const char* kTotalPowerupsKey = "TotalPowerups";
inline constexpr const char* kLongestDistanceKey = "LongestDistance";
inline constexpr const char* kLongestStreakKey = "LongestStreak";
inline constexpr const char* kLongestPowerupKey = "LongestPowerup";

class ELPGameController final : public framework::standalone::LiveComponent<ELPGameController> {
public:
    struct LoopingBackground {
        engine::Ref<engine::SceneObject> backgroundObject;
        // Scroll per unit of camera speed, and the starting offset (units).
        float animationSpeed = 1;
        float animationOffset = 0;
        // The width after which the backdrop repeats (units); 0 never wraps.
        float loopWidth = 0;
    };
    struct Powerup {
        std::string startFunction = "SetScoreMultiplier";
        float startParamater = 2;
        // Seconds left, and the full duration (taken from `duration` at start).
        float duration = 10;
        float durationMax = 0;
        std::string endFunction = "SetScoreMultiplier";
        float endParamater = 1;
        engine::Ref<engine::Image> icon;
        bool running = false;
    };
    struct LandingBonus {
        // Farthest from the column's centre that still earns it (units), and its points.
        float landDistance = 0.5f;
        int bonusValue = 100;
    };

    // Characters, one active; the selected one.
    std::vector<engine::Ref<engine::SceneObject>> playerObjects;
    int currentPlayer = 0;
    // The camera's body; the camera is found by tag "MainCamera" when not set.
    engine::Ref<engine::SceneObject> cameraObject;
    float cameraSpeed = 10;
    std::vector<LoopingBackground> loopingBackground;

    std::vector<engine::Prefab> columns, movingColumns;
    float movingColumnChance = 0;
    engine::Vec2 columnGapRange{3, 7};
    engine::Vec2 columnHeightRange{-4, 0};
    int precreateColumns = 20;
    engine::Vec2 nextColumnPosition{0, -2};
    // Columns this far behind the camera are removed, with their items (units).
    float removeBehindDistance = 20;

    std::vector<engine::Prefab> items;
    int itemRate = 8;
    int itemRateCount = 0;
    std::vector<Powerup> powerups;

    std::string jumpButton = "Jump", confirmButton = "Submit", pauseButton = "Cancel";
    bool playerAutoJump = true;
    // Entry 0 is the perfect landing.
    std::vector<LandingBonus> landingBonuses{LandingBonus{}};

    int currentStreak = 0;
    int score = 0;
    int highScore = 0;
    float scoreMultiplier = 1;
    engine::Ref<engine::SceneObject> bonusText;
    engine::Ref<engine::Text> scoreText;
    // The best score on the pause screen ("BEST " + high score), when set.
    engine::Ref<engine::Text> highScoreText;

    float gameSpeed = 1;
    int levelUpEveryScore = 1000;
    int levelProgress = 0;
    engine::Vec2 columnHeightIncrease{-0.2f, 0.2f};
    engine::Vec2 columnHeightMax{-4, 1};
    float increaseMovingColumnChance = 0.05f;
    float deathLineHeight = -2;
    int continues = 1;
    engine::Ref<engine::SceneObject> lastLandedObject;

    engine::Ref<engine::SceneObject> gameCanvas, pauseCanvas, gameOverCanvas;
    bool isGameOver = false;
    bool isPaused = false;
    std::string mainMenuLevelName = "MainMenu";

    engine::AudioClipPtr soundLevelUp, soundGameOver;
    std::string soundSourceTag = "GameController";
    engine::Ref<engine::AudioSource> soundSource;

    int currentDistance = 0;
    int longestDistance = 0;
    int longestStreak = 0;
    int totalPowerups = 0;
    int currentPowerUpStreak = 0;
    int longestPowerUpStreak = 0;

    engine::Ref<shell::AdsController> ControllerAds;

    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;

    // Buttons and messages.
    void Pause();
    void Unpause();
    void Restart();
    void MainMenu();
    void Continue();
    void ChangeContinues(int change);
    void SetScoreMultiplier(float multiplier);
    void RescalePlayer(float scale);
    void ActivatePowerup(int index);
    void SetPlayer(int index);
    // The landed column scores (sent on by the player).
    void ChangeScore(engine::SceneObject* column);
    // The player died: the game-over screen follows after `delay` seconds.
    void GameOver(float delay);
    // The jump button's touch stand-ins: charge and release the selected character.
    void StartJump();
    void EndJump();

    // The selected character's object, or null.
    engine::SceneObject* Player() const;
    // Builds `count` columns at nextColumnPosition; the first landing on one with a
    // bonus scores.
    void CreateColumns(int count, bool giveBonus);

    const engine::MethodTable* Methods() const override;

private:
    void LevelUp();
    void UpdateScore();
    void SaveStatistics();
    void RemoveColumnsBehind(float cameraX);
    engine::Routine CRGameOver(float delay);
    engine::Routine CRPowerup(int index);
    void ShowBonus(int gain);

    engine::Ref<engine::Rigidbody2D> cameraBody_;
    std::vector<engine::Ref<engine::SceneObject>> liveColumns_;
};

}  // namespace games::endlessleap
