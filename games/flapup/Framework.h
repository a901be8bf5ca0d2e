#pragma once
// Dozi Vi's members of the framework, each named once: the classes Dozi Vi adds code to
// are declared in its traits, the others are the framework's own under Dozi Vi's names.
#include "framework/Banks.h"
#include "framework/CharacterScroller.h"
#include "framework/Characters.h"
#include "framework/DailyReward.h"
#include "framework/GameConfig.h"
#include "framework/Share.h"
#include "framework/SoundManager.h"
#include "framework/Utilities.h"

namespace games::flapup {

// The traits the framework's templates read: the configuration and Dozi Vi's own
// classes (declared here, defined in their headers).
struct FlapUp {
    static constexpr const framework::GameConfig& config = framework::kFlapUp;
    using GameManager = class GameManagerup;
    using SoundManager = class SoundManagerup;
};

using ScoreManager = framework::ScoreBank<FlapUp>;
using CoinManager = framework::CoinBank<FlapUp>;
using DailyRewardController = framework::DailyRewardController<FlapUp>;
using RewardUIController = framework::RewardUIController<FlapUp>;
using Character = framework::Character<FlapUp>;
using CharacterManager = framework::CharacterManager<FlapUp>;
using CharacterScroller = framework::CharacterScroller<FlapUp>;
using ShareUIController = framework::ShareUIController;
using Utilities = framework::Utilities<FlapUp>;

class SoundManagerup final : public framework::SoundManager<FlapUp> {
public:
    // `background` is the music; the rest are effects.
    framework::Sound background, button, coin, gameOver, tick, rewarded, flap, item, hit, unlock;
};

}  // namespace games::flapup
