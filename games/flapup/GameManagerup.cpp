/*
 * Builds and runs a growing stack of gates. OnPrepare places the first ones and starts
 * CRObstacles, which each frame until game over scores a passed gate, adds another on top, removes
 * the lowest once the score allows and adjusts the speeds. listObstacle keeps the gates in the
 * order placed; listIndex marks the next to pass and listDestroyIndex the next to remove.
 */
#include "games/flapup/GameManagerup.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "games/flapup/ObstacleController.h"
#include "games/flapup/PlayerController.h"

namespace games::flapup {

using namespace engine;
using framework::GameState;

void GameManagerup::OnEnable() {
    // The handler captures this object, so OnDisable must remove it by its token.
    diedToken_ = PlayerController::PlayerDied.Add(this, [this] { PlayerController_PlayerDied(); });
}

void GameManagerup::OnDisable() { PlayerController::PlayerDied.RemoveAndClear(diedToken_); }

void GameManagerup::OnPrepare() {
    AdsController = SceneObject::Find(shell::kAdsControllerObject);
    ControllerAds = shell::FindAdService();
    if (auto* bank = ScoreManager::Instance.Get()) bank->Reset();
    if (!theGround) return;
    // The first gate, 13 units above the ground and without a coin, then the stack above it.
    SceneObject* first = PlaceObstacle(theGround->transform().position() + Vec3(0, 13, 0));
    if (!first) return;
    // Has to be set before AddObstacle uses it: with a space of 5 and the ground at 0, gates stand
    // at 13, 18, 23 and so on.
    addedPosition = Vec3(0, float(space), 0);
    obstaclePosition = first->transform().position() + addedPosition;
    for (int i = 0; i < initialObstacle; ++i) AddObstacle();
    StartRoutine(CRObstacles());
}

void GameManagerup::OnGameStarted() {
    if (auto* sound = SoundManagerup::Instance.Get(); sound && sound->background.clip)
        sound->PlayMusic(sound->background, true);
}

void GameManagerup::OnGameEnding() {
    if (auto* sharer = framework::ScreenshotSharer::Instance.Get()) sharer->OnPlayerDied();
}

void GameManagerup::OnGameOver() {
    // After the state change and the count: the interstitial, then the music stops.
    if (ControllerAds) ControllerAds->ShowBanner();
    if (auto* sound = SoundManagerup::Instance.Get(); sound && sound->background.clip) sound->StopMusic();
}

SceneObject* GameManagerup::AddObstacle() {
    SceneObject* gate = PlaceObstacle(obstaclePosition);
    if (!gate) return nullptr;
    RollGold(*gate);
    obstaclePosition = gate->transform().position() + addedPosition;
    return gate;
}

SceneObject* GameManagerup::PlaceObstacle(Vec3 position) {
    const Prefab* kinds[] = {&normalObstacle, &fireObstacle, &iceObstacle, &electricObstacle};
    // Relies on the integer Range leaving out its upper end, as the valid indexes are 0 to 3.
    obstacleTemplate = kinds[Random::Range(0, 4)];
    SceneObject* gate = Instantiate(*obstacleTemplate, position, IdentityRotation, &transform());
    if (!gate) return nullptr;
    if (auto* slider = gate->GetComponent<ObstacleController>()) {
        slider->fluctuationRange = Random::Range(minObstacleFluctuationRange, maxObstacleFluctuationRange);
        slider->movingSpeed = Random::Range(minObstacleSpeedFactor, maxObstacleSpeedFactor);
    }
    listObstacle.push_back(gate);
    currentObstacle = gate;
    return gate;
}

void GameManagerup::RollGold(SceneObject& gate) {
    // goldFrequecy is the chance of a coin: at 0.3 about three gates in ten get one.
    if (Random::Value() > goldFrequecy) return;
    // Halfway to the next gate, and a child of this one, so the coin moves with it.
    Vec3 at = gate.transform().position() + Vec3(0, float(space) / 2, 0);
    SceneObject* gold = Instantiate(goldTemplate, at, Euler(0, 0, 45), &gate.transform());
    if (!gold) return;
    float range = Random::Range(minObstacleFluctuationRange, maxObstacleFluctuationRange);
    if (auto* swing = gold->GetComponent<GoldController>()) {
        swing->fluctuationRange = range;
        swing->movingSpeed = Random::Range(2 * minObstacleSpeedFactor, 2 * maxObstacleSpeedFactor);
    }
    // The coin starts one full range to the left or right. World space matters, as the coin is
    // turned by 45 degrees and its own x axis is slanted.
    gold->transform().Translate(Vec3(Random::Value() < 0.5f ? range : -range, 0, 0), Space::World);
}

void GameManagerup::RaiseDifficulty() {
    auto* bank = ScoreManager::Instance.Get();
    int score = bank ? bank->Score : 0;
    // The score can stay on a multiple for many frames, so hasCheckedScore lets it be acted on
    // once; passing the next gate clears the flag. Zero is ruled out because it counts as a
    // multiple of everything. scoreToUpdateValue must not be 0.
    if (score == 0 || score % scoreToUpdateValue != 0 || hasCheckedScore) return;
    hasCheckedScore = true;
    const float step = decreaseObstacleSpeedValue;
    // Each limit is lowered down to its own floor. Gates already placed keep the speed they were
    // given.
    minObstacleSpeedFactor = std::max(minimumMinObstacleSpeedFactor, minObstacleSpeedFactor - step);
    maxObstacleSpeedFactor = std::max(minimumMaxObstacleSpeedFactor, maxObstacleSpeedFactor - step);
}

Routine GameManagerup::CRObstacles() {
    while (gameState() != GameState::GameOver) {
        auto* bank = ScoreManager::Instance.Get();
        SceneObject* next = size_t(listIndex) < listObstacle.size() ? listObstacle[size_t(listIndex)].Get() : nullptr;
        if (parentPlayer && next && parentPlayer->transform().position().y > next->transform().position().y) {
            if (bank) bank->AddScore(1);
            hasCheckedScore = false;
            AddObstacle();
            // Moves on to the gate above, so a gate scores once even if the bird drops back below
            // it.
            ++listIndex;
        }
        if (bank && bank->Score > obstacleCounter && size_t(listDestroyIndex) < listObstacle.size()) {
            if (SceneObject* lowest = listObstacle[size_t(listDestroyIndex)].Get()) {
                // The ground moves up to the gate about to go, so the position is read before
                // Destroy.
                if (theGround) theGround->transform().SetPosition(lowest->transform().position());
                Destroy(lowest);
            }
            // Both counters rise together, so one more point is needed for each further removal.
            // The entry stays in the list, which keeps the indexes right.
            ++listDestroyIndex;
            ++obstacleCounter;
        }
        RaiseDifficulty();
        co_await NextFrame();
    }
}

}  // namespace games::flapup
