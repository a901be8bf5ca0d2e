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
struct TestGame;

template <const GameConfig& C>
class TManager final : public GameManager<TManager<C>, C> {
public:
    int soundsPlayed = 0;
    // Dorude's manager carries its own premium-features flag; the others ignore it.
    bool enablePremiumFeatures = true;

protected:
    void OnGameOverSound() override { ++soundsPlayed; }
};
template <const GameConfig& C>
class TScore final : public ScoreBank<TScore<C>, C> {};
template <const GameConfig& C>
class TCoins final : public CoinBank<TCoins<C>, C> {};
template <const GameConfig& C>
class TSound final : public SoundManager<TSound<C>, C> {
public:
    Sound button, tick, rewarded, gameOver, unlock;
};
template <const GameConfig& C>
class TTimer final : public DailyRewardController<TTimer<C>, C> {};
template <const GameConfig& C>
class TReward final : public RewardUIController<TReward<C>, TestGame<C>> {};
template <const GameConfig& C>
class TCharacter final : public Character<TCharacter<C>, TestGame<C>> {};
template <const GameConfig& C>
class TCharacters final : public CharacterManager<TCharacters<C>, TestGame<C>> {};
template <const GameConfig& C>
class TShipScroller final : public CharacterScrollerShip<TShipScroller<C>, TestGame<C>> {};
template <const GameConfig& C>
class TUI final : public UIManager<TUI<C>, TestGame<C>> {};

template <const GameConfig& C>
struct TestGame {
    static constexpr const GameConfig& config = C;
    using GameManager = TManager<C>;
    using ScoreBank = TScore<C>;
    using CoinBank = TCoins<C>;
    using SoundManager = TSound<C>;
    using DailyReward = TTimer<C>;
    using RewardPanel = TReward<C>;
    using Character = TCharacter<C>;
    using CharacterManager = TCharacters<C>;
    using UI = TUI<C>;
    // Comet's ring scroller (the other games' scrollers are scenes of their own).
    using ShipScroller = TShipScroller<C>;
};

}  // namespace framework::testing
