#pragma once
// The scene controller: lays out the ring of coins, shows the level and the score,
// finishes the level when every coin is gathered (the scene reloads one level up) and
// runs the game-over panel once a missile hits the ship. What crosses a level lives in
// the statics and in the preference store, since every level is a fresh load.
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/render/font/TextMesh.h"
#include "framework/standalone/GameFlow.h"
#include "framework/standalone/LiveComponent.h"

namespace games::spaceorbit {

// Stored ints: the level to play next, the coins gathered in the current game, the
// best game score and the chosen ship skin. Players' saved progress: keep them.
inline constexpr const char* kGameLevelKey = "GameLevel";
inline constexpr const char* kTotalGatheredCoinKey = "TotalGatheredCoin";
inline constexpr framework::standalone::BestScore kBest{"BestSavedScore"};
inline constexpr const char* kPlayerImageIdKey = "PlayerImageId";

class GameController final : public framework::standalone::LiveComponent<GameController> {
public:
    static inline int level = 1;
    static inline int totalCoins = 30;
    static inline int remainingCoins = 0;
    // Coins gathered over every level of this game: the score.
    static inline int totalGatheredCoin = 0;
    static inline bool isGameStarted = false, isGameFinished = false, isGameOver = false;

    // Set in the scene: the 3D text displays and the panels.
    engine::Ref<engine::TextMesh> uiLevelNumber, uiScore, uiYourScore, uiBestScore;
    engine::Ref<engine::SceneObject> uiTapToStart, uiRestartBtn, uiFinishPlane, uiNewBestScore, uiLogo;
    engine::Prefab coin;
    // The object holding the game's AdManager (optional); the live one when unset.
    engine::Ref<engine::SceneObject> adManager;
    // The app's ad service, found when the controller starts (null without the launcher).
    engine::Ref<shell::AdsController> ControllerAds;

    // Where the last coin went.
    engine::Vec3 position{0};
    // Coins per half turn of the layout: totalCoins / 19.
    float positionPrecision = 0;
    bool gameoverRunFlag = false, isAdvancing = false;
    int bestSavedScore = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Back to the launcher (the scene's MENU button; the back key too).
    void Menu();

    const engine::MethodTable* Methods() const override;

private:
    engine::Routine CRLayoutCoins();
    engine::Routine CRGameOver();
    void FinishLevel();

    int shownScore_ = -1;
};

}  // namespace games::spaceorbit
