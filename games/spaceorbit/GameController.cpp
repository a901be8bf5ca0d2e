/*
 * Carries a game from level to level. Awake reads the level and score back from the preference
 * store and resets the shared flags and coin count, then a routine lays out the coins. The ship
 * and the missiles change those statics, and Update watches them each frame to finish the level or
 * to start the game-over sequence once. Finishing saves progress first and then reloads the active
 * scene, whose Awake picks it up again.
 */
#include "games/spaceorbit/GameController.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/core/Math.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "games/spaceorbit/AdManager.h"
#include "games/spaceorbit/PlayerControllerOrbit.h"

namespace games::spaceorbit {

namespace {
// The scene references may be unset; an empty one is skipped.
void SetActive(const engine::Ref<engine::SceneObject>& o, bool active) {
    if (o) o->SetActive(active);
}
}  // namespace

void GameController::Awake() {
    instance = this;
    bestSavedScore = kBest.Get();
    level = engine::Prefs::GetInt(kGameLevelKey, 1);
    totalGatheredCoin = engine::Prefs::GetInt(kTotalGatheredCoinKey, 0);
    SetActive(uiRestartBtn, false);
    SetActive(uiFinishPlane, false);
    positionPrecision = float(totalCoins) / 19;
    // Set in full before the coins appear one by one. The static still holds 0 after a finished
    // level, and Update would take that for another level won.
    remainingCoins = totalCoins;
    isGameStarted = isGameFinished = isGameOver = false;
    gameoverRunFlag = isAdvancing = false;
    StartRoutine(CRLayoutCoins());
}

void GameController::Start() {
    ControllerAds = shell::FindAdService();
    if (!adManager && AdManager::instance) adManager = &AdManager::instance->sceneObject();
    if (uiLevelNumber) uiLevelNumber->text = fmt::format("LEVEL {}", level);
    SetActive(uiLogo, level == 1);
}

engine::Routine GameController::CRLayoutCoins() {
    const float radius = PlayerControllerOrbit::orbitRadius;
    for (int i = 1; i <= totalCoins; ++i) {
        // With 30 coins the divisor is 30 / 19 * pi, about 4.96, so coins sit about 0.2 radians
        // (11.5 degrees) apart. The last lands near 6.05 radians, short of a full turn, which
        // leaves a gap around the top, the ship's angle 0.
        float angle = float(i) / (positionPrecision * engine::Mathf::PI);
        position = {radius * std::sin(angle), radius * std::cos(angle), 0.1f};
        engine::SceneObject* c = engine::Instantiate(coin, position, engine::Euler(0, 180, 0));
        c->name = fmt::format("Coin-{}", i);
        co_await engine::WaitForSeconds(0.01);
    }
}

void GameController::Update() {
    if (engine::Input::BackPressed()) {
        Menu();
        return;
    }
    // Once every coin is gathered; a hit in the same frame has already lost the game.
    if (remainingCoins <= 0 && !isAdvancing && !isGameOver) FinishLevel();
    if (isGameStarted && !isGameOver) {
        SetActive(uiTapToStart, false);
        SetActive(uiLogo, false);
    }
    // Redrawn only on a change: an idle frame formats nothing.
    if (uiScore && shownScore_ != totalGatheredCoin) {
        shownScore_ = totalGatheredCoin;
        uiScore->text = fmt::format("{}", totalGatheredCoin);
    }
    if (isGameOver && !gameoverRunFlag) StartRoutine(CRGameOver());
}

void GameController::FinishLevel() {
    // Keeps Update from finishing the same level twice if it runs again before the scene is
    // replaced.
    isAdvancing = true;
    isGameFinished = true;
    ++level;
    engine::Prefs::SetInt(kGameLevelKey, level);
    engine::Prefs::SetInt(kTotalGatheredCoinKey, totalGatheredCoin);
    engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName());
}

// The missile has already reset the stored progress by now, but the static coin total is
// untouched, so the score shown here is still that of the game just lost.
engine::Routine GameController::CRGameOver() {
    gameoverRunFlag = true;
    framework::standalone::ShowGameOverAd(ControllerAds);
    if (uiYourScore) uiYourScore->text = fmt::format("{}", totalGatheredCoin);
    // A tie is not a new best: only a higher total is submitted and shows the label.
    if (totalGatheredCoin > bestSavedScore) {
        bestSavedScore = kBest.Submit(totalGatheredCoin);
        SetActive(uiNewBestScore, true);
    }
    if (uiBestScore) uiBestScore->text = fmt::format("{}", bestSavedScore);
    // Shows the interstitial after about one lost game in four.
    if (engine::Random::Value() > 0.75f && adManager) {
        if (auto* ads = adManager->GetComponent<AdManager>()) ads->ShowInterstitial();
    }
    co_await engine::WaitForSeconds(0.75);
    SetActive(uiRestartBtn, true);
    SetActive(uiFinishPlane, true);
    SetActive(uiLogo, true);
}

void GameController::Menu() { framework::standalone::BackToLauncher(); }

const engine::MethodTable* GameController::Methods() const {
    static const engine::MethodTable table{{{"Menu", &GameController::Menu}}};
    return &table;
}

}  // namespace games::spaceorbit
