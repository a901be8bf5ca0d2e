#pragma once
// The framework instantiated for each of the seven configurations, as a game would,
// so one typed test runs over all seven.
#include "engine/audio/AudioSource.h"
#include "framework/Banks.h"
#include "framework/CharacterScrollerShip.h"
#include "framework/Characters.h"
#include "framework/DailyReward.h"
#include "framework/GameConfig.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"
#include "framework/UIManager.h"

namespace framework::testing {

template <const GameConfig& C>
class TManager;
template <const GameConfig& C>
class TSound;

template <const GameConfig& C>
struct TestGame {
    static constexpr const GameConfig& config = C;
    using GameManager = TManager<C>;
    using SoundManager = TSound<C>;
    // The framework's own members, under the names a test uses.
    using ScoreBank = framework::ScoreBank<TestGame>;
    using CoinBank = framework::CoinBank<TestGame>;
    using DailyReward = DailyRewardController<TestGame>;
    using RewardPanel = RewardUIController<TestGame>;
    using Character = framework::Character<TestGame>;
    using CharacterManager = framework::CharacterManager<TestGame>;
    using UI = UIManager<TestGame>;
    // Comet's ring scroller (the other games' scrollers are scenes of their own).
    using ShipScroller = CharacterScrollerShip<TestGame>;
};

template <const GameConfig& C>
class TManager final : public GameManager<TestGame<C>> {
public:
    int soundsPlayed = 0;
    // What the after-the-end hook saw: how often it ran, the count and the state then.
    int endings = 0, countAtEnding = -1;
    GameState stateAtEnding = GameState::Prepare;
    // Dorude's manager carries its own premium-features flag; the others ignore it.
    bool enablePremiumFeatures = true;

protected:
    void OnGameOverSound() override { ++soundsPlayed; }
    void OnGameOver() override {
        ++endings;
        countAtEnding = TManager::GameCount;
        stateAtEnding = this->gameState();
    }
};
template <const GameConfig& C>
class TSound final : public SoundManager<TestGame<C>> {
public:
    Sound button, tick, rewarded, gameOver, unlock;
};

}  // namespace framework::testing
