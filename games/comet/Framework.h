#pragma once
// Comet's members of the framework, each named once: the classes Comet adds code to are
// declared in its traits, the others are the framework's own under Comet's names.
#include "framework/Banks.h"
#include "framework/CharacterScrollerShip.h"
#include "framework/Characters.h"
#include "framework/DailyReward.h"
#include "framework/GameConfig.h"
#include "framework/GameState.h"
#include "framework/SoundManager.h"
#include "framework/UIManager.h"

namespace games::comet {

// The traits the framework's templates read: the configuration and Comet's own classes
// (declared here, defined in their headers).
struct Comet {
    static constexpr const framework::GameConfig& config = framework::kComet;
    using GameManager = class GameManagerShip;
    using SoundManager = class SoundManagerShip;
};

using framework::GameState;
using ScoreManagerShip = framework::ScoreBank<Comet>;
using CoinManagerShip = framework::CoinBank<Comet>;
using DailyRewardControllerShip = framework::DailyRewardController<Comet>;
using CharacterShip = framework::Character<Comet>;
using CharacterManagerShip = framework::CharacterManager<Comet>;
using CharacterScrollerShip = framework::CharacterScrollerShip<Comet>;

class SoundManagerShip final : public framework::ShipSoundManager<Comet> {
public:
    framework::Sound background, gameOver, coin, button, tick, unlock, rewarded;
};

}  // namespace games::comet
